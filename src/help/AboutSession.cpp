#include "help/AboutSession.h"

#include "help/HelpAddresses.h"
#include "help/InternetCheck.h"
#include "platform/Launcher.h"
#include "platform/Prompts.h"

AboutSession::AboutSession(Services services, const InternetCheck& internet, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_internet(internet)
{}

void AboutSession::visitDataSource()
{
    if (!m_internet.isConnected()) {
        m_services.prompts.ask({u"Pas de Connexion Internet..."_qs, u"Internet n'est pas Connecté Actuellement..."_qs,
                                PromptIcon::Warning, PromptButtons::Ok});
        return;
    }
    m_services.launcher.open(HelpAddresses::ciqualDatasetPage());
    quit();
}

void AboutSession::quit()
{
    Q_EMIT finished();
}
