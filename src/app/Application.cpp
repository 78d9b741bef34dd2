#include "app/Application.h"

#include "app/MainWindow.h"
#include "app/MainWindowReportSource.h"
#include "browse/FoodBrowser.h"
#include "columns/ColumnSelector.h"
#include "columns/ReglagesWindow.h"
#include "diets/TypeRegimeWindow.h"
#include "help/HelpActions.h"
#include "help/InternetCheckWindow.h"
#include "menu/CompositionReports.h"
#include "menu/MenuController.h"
#include "multisearch/MultiWindow.h"
#include "platform/ProgramExit.h"
#include "platform/Prompts.h"
#include "platform/Sounds.h"
#include "platform/WindowRules.h"

#include <QDir>
#include <QPushButton>

Application::Application(const AppFolder& folder, Services services)
    : m_folder(folder)
    , m_services(services)
    , m_instance(folder)
{}

Application::~Application() = default;

bool Application::start()
{
    if (!m_instance.tryToBeFirst()) {
        m_services.sounds.beep();
        return false;
    }

    const QString missingFolder = m_folder.createMissingDataFolders();
    if (!missingFolder.isEmpty()) {
        m_services.prompts.ask({u"Démarrage..."_qs,
                                u"Le dossier suivant ne peut pas être créé :\r\n"_qs +
                                    QDir::toNativeSeparators(m_folder.filePath(missingFolder)),
                                PromptIcon::Critical, PromptButtons::Ok});
        m_services.exit.endNow();
        return false;
    }

    WindowRules::useProgramFont();

    // These windows exist before the first load, which fills their lists and reads the base name.
    m_reglages = std::make_unique<ReglagesWindow>();
    m_multi = std::make_unique<MultiWindow>();
    m_typeRegime = std::make_unique<TypeRegimeWindow>();

    m_mainWindow = std::make_unique<MainWindow>(m_folder, m_services, [this] { return m_typeRegime->baseName(); });
    QObject::connect(m_mainWindow.get(), &MainWindow::componentCaptionsChanged, m_reglages.get(),
                     &ReglagesWindow::setComponentCaptions);
    QObject::connect(m_mainWindow.get(), &MainWindow::componentCaptionsChanged, m_multi.get(),
                     &MultiWindow::setComponentCaptions);
    m_foodBrowser = new FoodBrowser(*m_mainWindow);
    m_columnSelector = new ColumnSelector(*m_reglages, *m_mainWindow, *m_foodBrowser);
    m_menuController = new MenuController(*m_mainWindow, *m_foodBrowser);
    m_reportSource = std::make_unique<MainWindowReportSource>(*m_mainWindow);
    m_reports = new CompositionReports(*m_reportSource, m_services, m_folder, *m_mainWindow);
    m_reports->connectEntries(m_foodBrowser->foodListMenu(), m_menuController->menuListMenu(),
                              m_mainWindow->controls().command35);
    // Every load rebuilds the lists' columns. 10 ms later the saved column choice is applied, then
    // the columns are coloured: both timers share one interval, so they fire in this order.
    QObject::connect(m_mainWindow.get(), &MainWindow::foodTableLoaded, m_columnSelector, &ColumnSelector::scheduleLoad);
    QObject::connect(m_mainWindow.get(), &MainWindow::foodTableLoaded, m_foodBrowser, &FoodBrowser::scheduleColouring);
    if (!m_mainWindow->open())
        return false;

    m_internetCheck = std::make_unique<InternetCheckWindow>(m_services.connections);
    m_help = std::make_unique<HelpActions>(*m_mainWindow, m_internetCheck->check());
    return true;
}
