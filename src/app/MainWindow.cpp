#include "app/MainWindow.h"

#include "workspace/Workspace.h"

#include "app/MainWindowLayout.h"
#include "browse/ListColumns.h"
#include "foodbase/BaseNames.h"
#include "foodbase/CategoryList.h"
#include "foodbase/ComponentCatalogue.h"
#include "foodbase/FoodFileReader.h"
#include "platform/Clock.h"
#include "platform/DeferredIcon.h"
#include "platform/ProgramExit.h"
#include "platform/Prompts.h"
#include "platform/Sounds.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"
#include "platform/WorkingFiles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

const QString kCaption = u"Calorama...Créateur de Plats et de Menus Diététiques...Calculs de Masse Grasse - Masse "
                         "Corporelle - Métabolisme de Base - Dépenses Energétiques"_qs;

// The time is looked at every 64 lines.
constexpr int kLinesBetweenEvents = 64;
// The bar, the line counter and the window's events come at most once a screen frame: a load
// shorter than that, the complete table's on most machines, runs with no painting in between, and
// a longer one keeps the blinking label and the timers alive.
constexpr qint64 kMillisecondsBetweenProgressShows = 16;

QSize normalClientSize()
{
    return {Twips::toPixels(MainWindowLayout::kClientWidth), Twips::toPixels(MainWindowLayout::kClientHeight)};
}

} // namespace

MainWindow::MainWindow(Workspace& workspace, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinMaxButtonsHint)
    , m_workspace(workspace)
    , m_controls(MainWindowControls::build(this))
    , m_zoneWidgets(m_controls.lists)
{
    setObjectName(u"regime"_qs);
    setWindowTitle(kCaption);
    setWindowIcon(DeferredIcon::fromFile(u":/pictures/app-icon.svg"_qs));
    // The white background is painted here rather than by a style sheet: a sheet on the window
    // would send every control's construction and painting through the style-sheet engine.
    setAttribute(Qt::WA_OpaquePaintEvent);
    WindowRules::removeCloseCommand(this);
    resize(normalClientSize());
    WindowRules::centreOnScreen(this);

    // The two counters reach one pixel into the button panel: drawn over it, their frames show whole.
    m_controls.searchBar.resultCount->raise();
    m_controls.searchBar.sourceCaption->raise();

    const ListArea& lists = m_controls.lists;
    workspace.listZones().setView(&m_zoneWidgets);
    workspace.menuList().setRowIcon(DeferredIcon::fromFile(u":/pictures/menu-line.svg"_qs));
    workspace.menuList().setColumnWidthSource(
        [this](int column) { return Twips::fromPixels(m_controls.lists.menuList->columnWidth(column)); });
    connect(&workspace, &Workspace::columnWidthChanged, this,
            [this](ColumnMap::ListKind list, int column, int widthTwips) {
                QTableView* view =
                    list == ColumnMap::ListKind::Food ? m_controls.lists.foodList : m_controls.lists.menuList;
                view->horizontalHeader()->resizeSection(column, Twips::toPixels(widthTwips));
            });
    for (const auto& [view, list] :
         {std::pair{lists.foodList, ColumnMap::ListKind::Food}, std::pair{lists.menuList, ColumnMap::ListKind::Menu}}) {
        connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, [this, list](int column, int, int width) {
            m_workspace.recordColumnWidth(list, column, Twips::fromPixels(width));
        });
    }
    connect(&workspace, &Workspace::sourceCaptionChanged, m_controls.searchBar.sourceCaption, &QLabel::setText);
    // The list is empty after any load: its caption names the base again, as after a start.
    connect(&workspace, &Workspace::reloadRequested, this, &MainWindow::reloadFoodBase);
    connect(&workspace, &Workspace::baseSwitched, this, &MainWindow::loadSwitchedBase);
    connect(&workspace, &Workspace::addedFoodsRenewed, this, [this] {
        showFoodCounts();
        m_workspace.setSourceCaption(m_workspace.baseName());
    });
    connect(m_controls.side.windows.exitButton, &QPushButton::clicked, this, &MainWindow::exitProgram);
    connect(m_controls.loading.reloadButton, &QPushButton::clicked, this, &MainWindow::reloadFoodBase);
    connect(lists.zonesButton, &QToolButton::clicked, this, [this] { m_workspace.listZones().cycle(); });

    m_loadingCaptionTimer.setSingleShot(true);
    m_loadingCaptionTimer.setInterval(1000);
    connect(&m_loadingCaptionTimer, &QTimer::timeout, this, [this] {
        const QString& source = m_workspace.sourceCaption();
        const bool complete = source == BaseNames::kFullTable;
        m_controls.loading.loadingCaption->setText((complete ? u"Analyse des Données pour Tous les Types de Régimes"_qs
                                                             : u"Analyse des Données pour le Type de Régime"_qs) +
                                                   u"\r\n"_qs + source);
    });
    m_baseNameFade = new QGraphicsOpacityEffect(m_controls.searchBar.sourceCaption);
    m_baseNameFade->setOpacity(1);
    m_controls.searchBar.sourceCaption->setGraphicsEffect(m_baseNameFade);
    m_baseNameBlinkTimer.setSingleShot(true);
    connect(&m_baseNameBlinkTimer, &QTimer::timeout, this, &MainWindow::blinkBaseName);
    m_baseNameBlinkTimer.start(500);
}

void MainWindow::showLoading()
{
    showLoadingDisplay();
    show();
    WindowRules::waitForFirstPainting(this);
    // Hidden until a first list is asked for; fitting their headers to some 130 column titles
    // would have delayed that painting.
    m_controls.lists.foodList->setModel(&m_workspace.foodList());
    m_controls.lists.menuList->setModel(&m_workspace.menuList());
}

bool MainWindow::loadStartingBase()
{
    m_controls.searchBar.resultCount->setToolTip(
        u"Ceci est une Sélection de la Base d'Aliments correspondant au Type de Régime...(ci-dessous)"_qs);

    const AppFolder& folder = m_workspace.folder();
    QString error = m_workspace.returnToCompleteTable();
    if (error.isEmpty())
        error = WorkingFiles::writeManifestIfMissing(folder, m_workspace.services().clock);
    if (!error.isEmpty()) {
        reportLoadFailure(m_workspace.baseFile(), 0, error, OnFailure::EndProgram);
        return false;
    }
    return reloadFoodBase();
}

bool MainWindow::loadSwitchedBase()
{
    m_workspace.setSourceCaption(m_workspace.baseName());
    if (!readFoodTable(OnFailure::GoOn)) {
        // A bad base file must not end the program: the complete table comes back.
        const QString error = m_workspace.returnToCompleteTable();
        if (!error.isEmpty()) {
            reportLoadFailure(m_workspace.baseFile(), 0, error, OnFailure::EndProgram);
            return false;
        }
        return reloadFoodBase();
    }
    m_controls.lists.foodList->hide();
    m_controls.lists.menuList->hide();
    m_controls.lists.welcomePicture->show();
    return true;
}

bool MainWindow::reloadFoodBase()
{
    m_workspace.setSourceCaption(m_workspace.baseName());
    return readFoodTable(OnFailure::EndProgram);
}

bool MainWindow::readFoodTable(OnFailure onFailure)
{
    showLoadingDisplay();

    const QString path = m_workspace.baseFile();
    FoodFileReader reader(path);
    QElapsedTimer sinceProgressShown;
    sinceProgressShown.start();
    reader.setProgress([this, &sinceProgressShown](int row, int rowCount) {
        if (row % kLinesBetweenEvents != 0)
            return;
        if (sinceProgressShown.elapsed() < kMillisecondsBetweenProgressShows)
            return;
        m_controls.searchBar.loadProgress->setValue(int(qint64(row) * 100 / rowCount));
        m_controls.loading.loadedRowCount->setText(QString::number(row));
        sinceProgressShown.restart();
        QCoreApplication::processEvents();
    });
    std::optional<FoodTable> table = m_workspace.takeTableParsedAhead();
    if (!table)
        table = reader.read();
    if (!table) {
        reportLoadFailure(path, reader.error().line, reader.error().reason, onFailure);
        return false;
    }
    rebuildListColumns(std::move(*table));

    showFoodCounts();
    m_controls.lists.menuList->setEnabled(true);
    m_controls.lists.foodList->setEnabled(true);
    m_controls.searchBar.loadProgress->hide();
    hideLoadingDisplay();
    m_workspace.services().sounds.playFound();
    m_workspace.announceLoaded();
    return true;
}

void MainWindow::showFoodCounts()
{
    const SearchBar& bar = m_controls.searchBar;
    const int foods = m_workspace.foodTable().foodCount();
    bar.resultCount->setText(u"Total Résultat (%1)"_qs.arg(foods));
    bar.categoryList->clear();
    bar.categoryList->addItems(CategoryList::entries(m_workspace.foodTable()));
    bar.title->setText(
        CategoryList::countsTitle(bar.categoryList->count(), foods, m_workspace.baseName() == BaseNames::kFullTable));
}

void MainWindow::exitProgram()
{
    m_controls.loading.buttonCover->show();
    WorkingFiles::removeWorkingFoodFile(m_workspace.folder(), m_workspace.services().clock);
    m_workspace.services().exit.endNow();
}

void MainWindow::showLoadingDisplay()
{
    const LoadingDisplay& loading = m_controls.loading;
    const SearchBar& bar = m_controls.searchBar;
    loading.buttonCover->show();
    loading.buttonCover->raise();
    loading.loadingPanel->show();
    loading.loadingPanel->raise();
    m_loadingCaptionTimer.start();
    loading.loadingCaption->setText(u"Préchargement de la Base d'Aliments Principale\r\n\r\n"_qs +
                                    m_workspace.baseName());
    bar.loadProgress->setRange(0, 100);
    bar.loadProgress->setValue(0);
    bar.loadProgress->show();
    bar.categoryList->clear();
    bar.categoryList->setEnabled(true);
    bar.categoryList->hide();
    bar.searchButton->hide();
    loading.loadedRowCount->show();
}

void MainWindow::hideLoadingDisplay()
{
    m_controls.loading.buttonCover->hide();
    m_controls.searchBar.categoryList->show();
    m_controls.loading.loadingPanel->hide();
    m_loadingCaptionTimer.stop();
    m_controls.loading.loadedRowCount->hide();
    m_controls.searchBar.searchButton->show();
}

void MainWindow::reportLoadFailure(const QString& path, int line, const QString& reason, OnFailure onFailure)
{
    // Ending without a word would leave the user with no clue: say which file and line failed.
    QString text =
        u"La base d'aliments ne peut pas être chargée :\r\n"_qs + QDir::toNativeSeparators(path) + u"\r\n"_qs;
    if (line > 0)
        text += u"Ligne %1 : "_qs.arg(line);
    if (onFailure == OnFailure::GoOn) {
        text += reason + u"\r\n\r\nLa Base d'Aliments Intégrale va être rechargée."_qs;
        m_workspace.services().prompts.ask(
            {u"Chargement de la Base d'Aliments..."_qs, text, PromptIcon::Warning, PromptButtons::Ok});
        return;
    }
    text += reason + u"\r\n\r\nLe programme va s'arrêter."_qs;
    m_workspace.services().prompts.ask(
        {u"Chargement de la Base d'Aliments..."_qs, text, PromptIcon::Critical, PromptButtons::Ok});
    m_workspace.services().exit.endNow();
}

void MainWindow::rebuildListColumns(FoodTable table)
{
    const ListColumns columns = buildListColumns(table, WindowRules::listTextWidth);
    m_workspace.setFoodTable(std::move(table), columns);
}

void MainWindow::blinkBaseName()
{
    // The label fades rather than hides, so that its tooltip still shows while it is blank.
    const bool shown = m_baseNameFade->opacity() > 0;
    m_baseNameFade->setOpacity(shown ? 0 : 1);
    m_baseNameBlinkTimer.start(shown ? 200 : 1000);
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), Qt::white);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void MainWindow::applyLayout()
{
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    if (normal && size() != normalClientSize()) {
        // The window cannot be resized by dragging its border.
        resize(normalClientSize());
        return;
    }
    const MainWindowLayout::Geometry geometry = MainWindowLayout::forState(normal, Twips::fromPixels(width()));
    m_controls.side.panel->move(Twips::toPixels(geometry.panelLeft), 0);
    const ListArea& lists = m_controls.lists;
    for (QWidget* list : {static_cast<QWidget*>(lists.menuList), static_cast<QWidget*>(lists.foodList)})
        list->resize(Twips::toPixels(geometry.listWidth), list->height());
    QLabel* count = m_controls.searchBar.resultCount;
    count->resize(Twips::toPixels(geometry.label7Width), count->height());
    QLabel* source = m_controls.searchBar.sourceCaption;
    source->resize(Twips::toPixels(geometry.label11Width), source->height());
}
