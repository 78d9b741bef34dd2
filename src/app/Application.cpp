#include "app/Application.h"

#include "app/MainWindow.h"
#include "app/MainWindowReportSource.h"
#include "app/MainWindowSearchTarget.h"
#include "app/main/CompositionReports.h"
#include "app/main/FoodBrowser.h"
#include "app/main/HelpActions.h"
#include "app/main/MenuController.h"
#include "bilan/BilanSession.h"
#include "bilan/BilanWindow.h"
#include "ciqual/EditionImportSession.h"
#include "columns/ColumnChoiceSession.h"
#include "columns/ReglagesWindow.h"
#include "compare/BestSourcesWindow.h"
#include "compare/ComparisonSession.h"
#include "compare/ComparisonWindow.h"
#include "compare/RankingSession.h"
#include "days/DaySession.h"
#include "days/DayWindow.h"
#include "diets/DietFiles.h"
#include "diets/DietTypeSession.h"
#include "diets/TypeRegimeWindow.h"
#include "editions/EditionSession.h"
#include "editions/Editions.h"
#include "help/AboutSession.h"
#include "help/AboutWindow.h"
#include "help/InternetCheckWindow.h"
#include "indices/IndicesSession.h"
#include "indices/IndicesWindow.h"
#include "menu/MenuSession.h"
#include "menu/PageDetailsWindow.h"
#include "menu/QuantiteWindow.h"
#include "multisearch/ConditionSearchLauncher.h"
#include "multisearch/MultiSearchSession.h"
#include "multisearch/MultiWindow.h"
#include "platform/AfterFirstPaint.h"
#include "platform/ProgramExit.h"
#include "platform/Prompts.h"
#include "platform/Sounds.h"
#include "platform/StartReport.h"
#include "platform/WindowRules.h"
#include "recipes/RecipesSession.h"
#include "recipes/RecipesWindow.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

Application::Application(const AppFolder& folder, Services services)
    : m_folder(folder)
    , m_services(services)
    , m_instance(folder)
    , m_workspace(std::make_unique<Workspace>(folder, services))
{}

Application::~Application() = default;

bool Application::start()
{
    switch (m_instance.tryToBeFirst()) {
    case SingleInstance::Outcome::First:
        break;
    case SingleInstance::Outcome::AlreadyRunning:
        m_services.sounds.beep();
        return false;
    case SingleInstance::Outcome::Failed:
        // Ending without a window and without a word would look like a crash.
        m_services.prompts.ask({u"Démarrage..."_qs, u"Calorama ne peut pas démarrer :\r\n"_qs + m_instance.failure(),
                                PromptIcon::Critical, PromptButtons::Ok});
        m_services.exit.endNow();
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
    // Every start writes the food table into the folder: one that takes no file is said before the
    // loading screen, with why.
    if (const QString problem = m_folder.writeProblem(); !problem.isEmpty()) {
        m_services.prompts.ask({u"Démarrage..."_qs,
                                u"Calorama ne peut rien écrire dans son dossier :\r\n"_qs +
                                    QDir::toNativeSeparators(m_folder.path()) + u"\r\n"_qs + problem,
                                PromptIcon::Critical, PromptButtons::Ok});
        m_services.exit.endNow();
        return false;
    }

    m_workspace->parseCompleteTableAhead();
    WindowRules::useProgramFont();

    m_columnChoice = std::make_unique<ColumnChoiceSession>(*m_workspace, WindowRules::listTextWidth);
    m_multiSearch = std::make_unique<MultiSearchSession>(m_folder, m_services);

    // Each controller gets the workspace and its own controls; they meet only here.
    m_mainWindow = std::make_unique<MainWindow>(*m_workspace);
    m_returnStack = {m_mainWindow.get()};
    const MainWindowControls& controls = m_mainWindow->controls();
    m_foodBrowser =
        new FoodBrowser(*m_workspace, controls.searchBar, controls.lists, controls.side.columns, m_mainWindow.get());
    connectColumnChoice(controls.side.columns);
    m_menuController = new MenuController(*m_workspace, controls.lists, controls.side.menus, m_mainWindow.get());
    connectQuantity();
    QObject::connect(m_foodBrowser, &FoodBrowser::addToMenuRequested, m_menuController, &MenuController::addFoodToMenu);
    QObject::connect(m_menuController, &MenuController::menuChanged, m_foodBrowser,
                     &FoodBrowser::scheduleMenuColumnFit);
    m_reportSource = std::make_unique<MainWindowReportSource>(*m_workspace, *controls.lists.foodList);
    m_reports = new CompositionReports(*m_reportSource, m_services, m_folder, m_mainWindow.get());
    QObject::connect(m_reports, &CompositionReports::windowRequested, m_mainWindow.get(),
                     [this] { openPageDetails(); });
    m_reports->connectEntries(m_foodBrowser->reportEntries(), m_menuController->reportEntries(),
                              controls.side.menus.printMenuButton);
    connectConditionSearch(controls);
    // Every load rebuilds the lists' columns. 10 ms later the saved column choice is applied, then
    // the columns it shows are coloured.
    m_afterLoadTimer.setSingleShot(true);
    m_afterLoadTimer.setInterval(10);
    QObject::connect(&m_afterLoadTimer, &QTimer::timeout, m_mainWindow.get(), [this] { followUpLoad(); });
    QObject::connect(m_workspace.get(), &Workspace::foodTableLoaded, &m_afterLoadTimer, qOverload<>(&QTimer::start));
    connectComparison();
    connectRecipes(controls);

    m_mainWindow->showLoading();
    // Made while the user already sees the main window; they exist before the first load, which
    // fills their lists and reads the base name.
    m_editions = std::make_unique<EditionSession>(m_folder, m_services.prompts);
    m_editionImport = std::make_unique<EditionImportSession>(m_folder, m_services.prompts);
    QObject::connect(m_editions.get(), &EditionSession::editionChanged, m_mainWindow.get(),
                     [this] { switchEdition(); });
    QObject::connect(m_editions.get(), &EditionSession::importRequested, m_editionImport.get(),
                     [this] { m_editionImport->run(); });
    QObject::connect(m_editionImport.get(), &EditionImportSession::imported, m_editions.get(),
                     &EditionSession::refresh);
    m_dietTypes = std::make_unique<DietTypeSession>(*m_workspace);
    connectTypeRegime();
    if (!m_mainWindow->loadStartingBase())
        return false;
    // Off the start-up path: the windows the main window's buttons open, then the sheets and bases
    // the program ships, for the user who removed them or starts for the first time. Judging the
    // bases already there reads each of them whole.
    m_shippedFilesCheck = new AfterFirstPaint(m_mainWindow.get(), [this] {
        buildSettingWindows();
        writeMissingDietFiles(m_workspace->foodTable());
    });
    // The start ends with the painting that shows the loaded table (its counts in the title, the
    // food list ready). Watched after the check above, that painting is reported before the check
    // runs: the watch made last sees it first.
    StartReport::watch(m_mainWindow.get());

    m_internetCheck = std::make_unique<InternetCheckWindow>(m_services.connections);
    m_help = std::make_unique<HelpActions>(*m_workspace, controls.side.help);
    QObject::connect(m_help.get(), &HelpActions::aboutRequested, m_mainWindow.get(), [this] { openAbout(); });
    QObject::connect(controls.side.windows.indicesButton, &QToolButton::clicked, m_mainWindow.get(),
                     [this] { openIndices(); });
    QObject::connect(m_menuController->menuListMenu()->findChild<QAction*>(u"menuBilan"_qs), &QAction::triggered,
                     m_mainWindow.get(), [this] { openBilan(); });
    QObject::connect(controls.side.windows.dayButton, &QPushButton::clicked, m_mainWindow.get(), [this] { openDay(); });
    return true;
}

void Application::openMenuFile(const QString& path)
{
    m_menuController->openMenuFile(path);
}

void Application::followUpLoadNow()
{
    if (!m_afterLoadTimer.isActive())
        return;
    m_afterLoadTimer.stop();
    followUpLoad();
}

void Application::installShippedFilesNow()
{
    m_shippedFilesCheck->runNow();
}

void Application::followUpLoad()
{
    // Réglages shows the column choice it applies.
    buildSettingWindows();
    m_columnChoice->loadColumnSelection();
    m_foodBrowser->colourComponentColumns();
}

void Application::connectColumnChoice(const ColumnButtons& buttons)
{
    ColumnChoiceSession* session = m_columnChoice.get();
    QObject::connect(m_workspace.get(), &Workspace::componentCaptionsChanged, &session->checklist(),
                     &ComponentChecklist::setCaptions);
    QObject::connect(buttons.columnChoiceButton, &QPushButton::clicked, m_mainWindow.get(), [this] {
        buildSettingWindows();
        m_reglages->open();
    });
    QObject::connect(buttons.myColumnsButton, &QToolButton::clicked, session, &ColumnChoiceSession::resetMyColumns);
    QObject::connect(session, &ColumnChoiceSession::savedListRead, buttons.myColumnsButton, [buttons](int count) {
        WindowRules::setTitledToolTip(buttons.myColumnsButton, u"Liste dans (Réglages):"_qs,
                                      u"Cliquer ICI pour Réinitialiser ma Liste Personnelle de (%1) Colonnes à "
                                      "Afficher et Enregistrée au paravant..."_qs.arg(count));
    });
}

void Application::connectConditionSearch(const MainWindowControls& controls)
{
    m_searchTarget =
        std::make_unique<MainWindowSearchTarget>(*m_workspace, controls.searchBar, controls.lists, controls.loading);
    m_conditionSearch = std::make_unique<ConditionSearchLauncher>(*m_searchTarget, m_folder, m_services);
    MultiSearchSession* session = m_multiSearch.get();
    QObject::connect(m_workspace.get(), &Workspace::componentCaptionsChanged, &session->checklist(),
                     &ComponentChecklist::setCaptions);
    QObject::connect(session, &MultiSearchSession::searchRequested, m_conditionSearch.get(),
                     &ConditionSearchLauncher::launch);
    QObject::connect(session, &MultiSearchSession::restrictionBaseRequested, m_conditionSearch.get(),
                     &ConditionSearchLauncher::requestRestrictionBase);
    const WindowButtons& windows = controls.side.windows;
    QObject::connect(windows.conditionSearchButton, &QPushButton::clicked, m_mainWindow.get(), [this] {
        buildSettingWindows();
        m_multi->open();
    });
    QObject::connect(windows.createBaseButton, &QPushButton::clicked, m_conditionSearch.get(),
                     &ConditionSearchLauncher::writeRestrictionBase);
}

void Application::connectTypeRegime()
{
    const auto open = [this] {
        buildSettingWindows();
        m_typeRegime->open();
    };
    QObject::connect(m_mainWindow->controls().side.windows.dietTypeButton, &QPushButton::clicked, m_mainWindow.get(),
                     open);
    QObject::connect(m_menuController, &MenuController::dietTypesRequested, m_mainWindow.get(), open);
}

void Application::buildSettingWindows()
{
    if (m_reglages)
        return;
    m_reglages = std::make_unique<ReglagesWindow>(*m_columnChoice, *m_editions);
    moveWith(m_reglages.get());
    // An edition imported meanwhile is offered at the next opening.
    QObject::connect(m_reglages.get(), &ReglagesWindow::opened, m_editions.get(), &EditionSession::refresh);
    m_multi = std::make_unique<MultiWindow>(*m_multiSearch);
    moveWith(m_multi.get());

    m_typeRegime = std::make_unique<TypeRegimeWindow>(*m_dietTypes);
    TypeRegimeWindow* window = m_typeRegime.get();
    const MainWindowControls& controls = m_mainWindow->controls();
    QLabel* resultCount = controls.searchBar.resultCount;
    QObject::connect(window, &TypeRegimeWindow::finished, resultCount, [resultCount] {
        resultCount->setToolTip(
            u"Ceci est une Sélection de la Base d'Aliments correspondant au Type de Régime...(ci-dessous)"_qs);
    });
    moveWith(window);
    QObject::connect(window, &TypeRegimeWindow::baseCopied, controls.loading.loadedRowCount, &QLabel::clear);
}

void Application::switchEdition()
{
    buildSettingWindows();
    // An edition that cannot be read gives way to 2016 here, before any base is made from it.
    const QString error = m_workspace->returnToCompleteTable();
    writeMissingDietFiles(Editions::completeTable(m_folder));
    // The restriction base of the edition comes and goes with it.
    m_typeRegime->buildEntries();
    m_recipes->recompose();
    if (!error.isEmpty()) {
        m_services.prompts.ask({u"Édition de la Table Ciqual..."_qs,
                                u"La table de l'édition ne peut pas être mise en service :\r\n"_qs + error,
                                PromptIcon::Critical, PromptButtons::Ok});
        return;
    }
    // The compared foods are taken again from the edition once its table is loaded.
    QObject::connect(
        m_workspace.get(), &Workspace::foodTableLoaded, m_comparison.get(),
        [this] { m_comparison->retakeFrom(m_workspace->foodTable()); }, Qt::SingleShotConnection);
    m_workspace->requestReload();
}

void Application::writeMissingDietFiles(const FoodTable& complete)
{
    const DietFiles::WriteReport report = DietFiles::writeMissingShippedFiles(m_folder, complete);
    if (report.written > 0)
        m_typeRegime->buildEntries();
    if (!report.errors.isEmpty()) {
        m_services.prompts.ask(
            {u"Fiches Régimes et Conseils Diététiques..."_qs,
             u"Ces fiches ou bases d'aliments ne peuvent pas être installées :\r\n"_qs + report.errors.join(u"\r\n"_qs),
             PromptIcon::Warning, PromptButtons::Ok});
    }
}

void Application::openIndices()
{
    if (!m_indices) {
        m_indicesSession = std::make_unique<IndicesSession>(m_folder, m_services, IndicesWindow::projectionTextWidth());
        m_indices = std::make_unique<IndicesWindow>(*m_indicesSession, m_folder, m_services, m_grabber);
        moveWith(m_indices.get());
    }
    m_indices->open();
}

void Application::moveTo(QWidget* window)
{
    if (const qsizetype place = m_returnStack.indexOf(window); place >= 0) {
        while (m_returnStack.size() > place + 1)
            m_returnStack.takeLast()->hide();
        return;
    }
    m_returnStack.last()->hide();
    m_returnStack << window;
}

void Application::moveBack(QWidget* window)
{
    if (m_returnStack.size() < 2 || m_returnStack.last() != window)
        return;
    leave(window);
    m_returnStack.last()->show();
}

void Application::leave(QWidget* window)
{
    if (m_returnStack.size() < 2 || m_returnStack.last() != window)
        return;
    m_returnStack.takeLast()->hide();
}

void Application::connectQuantity()
{
    m_quantity = std::make_unique<QuantiteWindow>(m_menuController->quantitySession());
    moveWith(m_quantity.get());
    // Changing a line's quantity keeps the main window in view; adding a food takes its place.
    QObject::connect(m_menuController, &MenuController::addingQuantityRequested, m_mainWindow.get(),
                     [this] { m_quantity->open(m_mainWindow->geometry()); });
    QObject::connect(m_menuController, &MenuController::changingQuantityRequested, m_mainWindow.get(),
                     [this] { m_quantity->showOver(m_mainWindow->geometry()); });
}

void Application::openPageDetails()
{
    // The report shows over the main window, which stays in view.
    if (!m_pageDetails) {
        m_pageDetails = std::make_unique<PageDetailsWindow>(m_reports->session());
        QObject::connect(m_pageDetails.get(), &PageDetailsWindow::finished, m_mainWindow.get(), &QWidget::show);
    }
    m_pageDetails->open();
}

void Application::openAbout()
{
    if (!m_about) {
        m_aboutSession = std::make_unique<AboutSession>(m_folder, m_services, m_internetCheck->check());
        m_about = std::make_unique<AboutWindow>(*m_aboutSession);
        moveWith(m_about.get());
    }
    m_about->open();
}
