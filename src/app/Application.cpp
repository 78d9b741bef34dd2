#include "app/Application.h"

#include "app/MainWindow.h"
#include "browse/FoodBrowser.h"
#include "columns/ColumnSelector.h"
#include "columns/ReglagesWindow.h"
#include "diets/DietFiles.h"
#include "diets/TypeRegimeWindow.h"
#include "help/HelpActions.h"
#include "help/InternetCheckWindow.h"
#include "menu/MenuController.h"
#include "multisearch/MultiWindow.h"
#include "platform/ProgramExit.h"
#include "platform/Prompts.h"
#include "platform/Sounds.h"
#include "platform/WindowRules.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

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
    m_typeRegime = std::make_unique<TypeRegimeWindow>(m_folder, m_services);

    m_mainWindow = std::make_unique<MainWindow>(m_folder, m_services, [this] { return m_typeRegime->baseName(); });
    QObject::connect(m_mainWindow.get(), &MainWindow::componentCaptionsChanged, m_reglages.get(),
                     &ReglagesWindow::setComponentCaptions);
    QObject::connect(m_mainWindow.get(), &MainWindow::componentCaptionsChanged, m_multi.get(),
                     &MultiWindow::setComponentCaptions);
    m_foodBrowser = new FoodBrowser(*m_mainWindow);
    m_columnSelector = new ColumnSelector(*m_reglages, *m_mainWindow, *m_foodBrowser);
    m_menuController = new MenuController(*m_mainWindow, *m_foodBrowser);
    // Every load rebuilds the lists' columns. 10 ms later the saved column choice is applied, then
    // the columns are coloured: both timers share one interval, so they fire in this order.
    QObject::connect(m_mainWindow.get(), &MainWindow::foodTableLoaded, m_columnSelector, &ColumnSelector::scheduleLoad);
    QObject::connect(m_mainWindow.get(), &MainWindow::foodTableLoaded, m_foodBrowser, &FoodBrowser::scheduleColouring);
    connectTypeRegime();
    if (!m_mainWindow->open())
        return false;
    // Off the start-up path: the sheets and bases the program ships, for the user who removed them
    // or starts for the first time.
    QTimer::singleShot(0, m_mainWindow.get(), [this] { writeMissingDietFiles(); });

    m_internetCheck = std::make_unique<InternetCheckWindow>(m_services.connections);
    m_help = std::make_unique<HelpActions>(*m_mainWindow, m_internetCheck->check());
    return true;
}

void Application::connectTypeRegime()
{
    TypeRegimeWindow* window = m_typeRegime.get();
    const MainWindowControls& controls = m_mainWindow->controls();
    auto open = [this, window] {
        m_mainWindow->hide();
        window->open();
    };
    QObject::connect(controls.myButton5, &QPushButton::clicked, window, open);
    QObject::connect(m_menuController->savedMenusMenu()->findChild<QAction*>(u"mnTypesRegimes"_qs), &QAction::triggered,
                     window, open);
    QObject::connect(window, &TypeRegimeWindow::returned, m_mainWindow.get(), [this] {
        m_mainWindow->controls().label7->setToolTip(
            u"Ceci est une Sélection de la Base d'Aliments correspondant au Type de Régime...(ci-dessous)"_qs);
        m_mainWindow->show();
    });
    QObject::connect(window, &TypeRegimeWindow::baseCopied, m_mainWindow.get(),
                     [this] { m_mainWindow->controls().label8->clear(); });
    QObject::connect(window, &TypeRegimeWindow::reloadRequested, m_mainWindow.get(), [this, window] {
        if (m_mainWindow->loadDietBase())
            return;
        window->returnToCompleteTable();
        m_mainWindow->restoreCompleteTable();
    });
}

void Application::writeMissingDietFiles()
{
    const DietFiles::WriteReport report = DietFiles::writeMissingShippedFiles(m_folder, m_mainWindow->foodTable());
    if (report.written > 0)
        m_typeRegime->buildEntries();
    if (!report.errors.isEmpty()) {
        m_services.prompts.ask(
            {u"Fiches Régimes et Conseils Diététiques..."_qs,
             u"Ces fiches ou bases d'aliments ne peuvent pas être installées :\r\n"_qs + report.errors.join(u"\r\n"_qs),
             PromptIcon::Warning, PromptButtons::Ok});
    }
}
