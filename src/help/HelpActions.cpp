#include "help/HelpActions.h"

#include "platform/Launcher.h"
#include "app/MainWindow.h"
#include "platform/Prompts.h"
#include "help/AboutWindow.h"
#include "help/HelpAddresses.h"
#include "help/VideoMenus.h"

#include <QPushButton>
#include <QToolButton>

HelpActions::HelpActions(MainWindow& window, const InternetCheck& internet)
    : m_window(window)
    , m_internet(internet)
{
    const MainWindowControls& c = window.controls();
    VideoMenus::attachToMainWindowButton(c.myButton10, window.appFolder(), window.services());
    connect(c.myButton10, &QToolButton::clicked, this, &HelpActions::showVideoHelpNotice);
    connect(c.myButton4, &QToolButton::clicked, this, &HelpActions::showContactNotice);
    connect(c.command6, &QPushButton::clicked, this, &HelpActions::openAbout);
}

HelpActions::~HelpActions() = default;

void HelpActions::showVideoHelpNotice()
{
    Services& services = m_window.services();
    services.prompts.ask({u"Commande Incomplète..."_qs,
                          u"En cours de Réalisation...Merci de patienter encore un peu...\r\n"
                          "Mais je vous dirige sur le Site de l'Auteur en attendant..."_qs,
                          PromptIcon::Information, PromptButtons::Ok});
    services.launcher.open(HelpAddresses::makerSite());
}

void HelpActions::showContactNotice()
{
    m_window.services().prompts.ask({u"Calorama"_qs, u"Plus Disponible..."_qs, PromptIcon::None, PromptButtons::Ok});
}

void HelpActions::openAbout()
{
    if (!m_about)
        m_about = std::make_unique<AboutWindow>(m_window.services(), m_internet, m_window);
    m_window.hide();
    m_about->show();
}
