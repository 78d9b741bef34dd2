#include "app/MainWindow.h"

#include "app/MainWindowLayout.h"
#include "browse/ListColumns.h"
#include "foodbase/BaseNames.h"
#include "foodbase/CategoryList.h"
#include "foodbase/ComponentCatalogue.h"
#include "foodbase/FoodFileReader.h"
#include "platform/Clock.h"
#include "platform/ProgramExit.h"
#include "platform/Prompts.h"
#include "platform/Sounds.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"
#include "platform/WorkingFiles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

const QString kCaption = u"Calorama...Créateur de Plats et de Menus Diététiques...Calculs de Masse Grasse - Masse "
                         "Corporelle - Métabolisme de Base - Dépenses Energétiques"_qs;

// Letting window events run every 64 lines keeps the progress bar and the blinking label alive
// without slowing the load down.
constexpr int kLinesBetweenEvents = 64;

const QStringList kDietTypes = {u"Diabétique"_qs,   u"Hypercalorique"_qs, u"Hypocalorique"_qs, u"Sans Résidu"_qs,
                                u"Sans Sel"_qs,     u"Dé-Sodé"_qs,        u"Hyposodé"_qs,      u"Anticonstipation"_qs,
                                u"Antiulcéreux"_qs, u"Hypolipidique"_qs};

QSize normalClientSize()
{
    return {Twips::toPixels(MainWindowLayout::kClientWidth), Twips::toPixels(MainWindowLayout::kClientHeight)};
}

void setColumnWidths(QTableView* list, const QList<ListColumn>& columns)
{
    for (int i = 0; i < columns.size(); ++i)
        list->horizontalHeader()->resizeSection(i, Twips::toPixels(columns[i].widthTwips));
}

} // namespace

MainWindow::MainWindow(const AppFolder& folder, Services services, BaseNameSource baseName, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinMaxButtonsHint)
    , m_folder(folder)
    , m_services(services)
    , m_baseName(std::move(baseName))
    , m_controls(MainWindowControls::build(this))
    , m_menu(services)
    , m_zoneWidgets(m_controls)
    , m_listZones(m_zoneWidgets)
{
    setObjectName(u"regime"_qs);
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(u":/pictures/app-icon.svg"_qs));
    setAutoFillBackground(true);
    setStyleSheet(u"MainWindow { background: white; }"_qs);
    WindowRules::removeCloseCommand(this);
    resize(normalClientSize());
    WindowRules::centreOnScreen(this);

    m_controls.listView2->setModel(&m_foodList);
    m_controls.listView1->setModel(&m_menu.menu());
    m_menu.menu().setRowIcon(QIcon(u":/pictures/menu-line.svg"_qs));
    m_menu.menu().setColumnWidthSource(
        [this](int column) { return Twips::fromPixels(m_controls.listView1->columnWidth(column)); });
    connect(m_controls.cmdQuit, &QPushButton::clicked, this, &MainWindow::exitProgram);
    connect(m_controls.cmdCharger, &QPushButton::clicked, this, &MainWindow::reloadFoodBase);
    connect(m_controls.myButton2, &QToolButton::clicked, this, [this] { m_listZones.cycle(); });

    m_timer6.setSingleShot(true);
    m_timer6.setInterval(1000);
    connect(&m_timer6, &QTimer::timeout, this, [this] {
        const bool complete = m_controls.label11->text() == BaseNames::kFullTable;
        m_controls.label9->setText((complete ? u"Analyse des Données pour Tous les Types de Régimes"_qs
                                             : u"Analyse des Données pour le Type de Régime"_qs) +
                                   u"\r\n"_qs + m_controls.label11->text());
    });
    m_timer7.setSingleShot(true);
    connect(&m_timer7, &QTimer::timeout, this, &MainWindow::blinkBaseName);
    m_timer7.start(500);
}

bool MainWindow::open()
{
    show();
    m_controls.label7->setToolTip(
        u"Ceci est une Sélection de la Base d'Aliments correspondant au Type de Régime...(ci-dessous)"_qs);
    m_controls.combo3->addItems(kDietTypes);
    m_controls.combo3->model()->sort(0);
    m_controls.combo4->addItems(ComponentCatalogue::fieldNames());

    QString error = WorkingFiles::replaceWorkingFoodFile(m_folder, m_services.clock);
    if (error.isEmpty())
        error = WorkingFiles::writeManifestIfMissing(m_folder, m_services.clock);
    if (!error.isEmpty()) {
        reportLoadFailure(m_folder.workingFoodFile(), 0, error, OnFailure::EndProgram);
        return false;
    }
    return reloadFoodBase();
}

bool MainWindow::loadDietBase()
{
    m_controls.label11->setText(baseName());
    if (!readFoodTable(OnFailure::GoOn))
        return false;
    m_controls.listView2->hide();
    m_controls.listView1->hide();
    m_controls.image2->show();
    return true;
}

bool MainWindow::restoreCompleteTable()
{
    const QString error = WorkingFiles::replaceWorkingFoodFile(m_folder, m_services.clock);
    if (!error.isEmpty()) {
        reportLoadFailure(m_folder.workingFoodFile(), 0, error, OnFailure::EndProgram);
        return false;
    }
    return reloadFoodBase();
}

bool MainWindow::reloadFoodBase()
{
    m_controls.label11->setText(baseName());
    return loadFoodTable();
}

bool MainWindow::loadFoodTable()
{
    return readFoodTable(OnFailure::EndProgram);
}

bool MainWindow::readFoodTable(OnFailure onFailure)
{
    showLoadingDisplay();

    const QString path = m_folder.workingFoodFile();
    FoodFileReader reader(path);
    reader.setProgress([this](int row, int rowCount) {
        m_controls.pb1->setValue(row * 100 / rowCount);
        if (row % kLinesBetweenEvents == 0) {
            m_controls.label8->setText(QString::number(row));
            QCoreApplication::processEvents();
        }
    });
    std::optional<FoodTable> table = reader.read();
    if (!table) {
        reportLoadFailure(path, reader.error().line, reader.error().reason, onFailure);
        return false;
    }
    m_table = std::move(*table);

    rebuildListColumns();
    m_controls.label7->setText(u"Total Résultat (%1)"_qs.arg(m_table.foodCount()));
    fillCategoryList();
    m_controls.listView1->setEnabled(true);
    m_controls.listView2->setEnabled(true);
    m_controls.pb1->hide();
    m_controls.label4->setText(CategoryList::countsTitle(m_controls.combo1->count(), m_table.foodCount(),
                                                         baseName() == BaseNames::kFullTable));
    hideLoadingDisplay();
    m_services.sounds.playFound();
    Q_EMIT foodTableLoaded();
    return true;
}

bool MainWindow::isComponentShown(ListKind list, int k) const
{
    const QTableView* view = list == ListKind::Food ? m_controls.listView2 : m_controls.listView1;
    const int column = list == ListKind::Food ? k + 3 : k + 2;
    return view->horizontalHeader()->sectionSize(column) > 0;
}

void MainWindow::setComponentColumnWidth(int k, int widthTwips)
{
    const int width = Twips::toPixels(widthTwips);
    m_controls.listView2->horizontalHeader()->resizeSection(k + 3, width);
    m_controls.listView1->horizontalHeader()->resizeSection(k + 2, width);
}

void MainWindow::exitProgram()
{
    m_controls.picture3->show();
    WorkingFiles::removeWorkingFoodFile(m_folder, m_services.clock);
    m_services.exit.endNow();
}

void MainWindow::showLoadingDisplay()
{
    m_controls.picture3->show();
    m_controls.picture3->raise();
    m_controls.picture6->show();
    m_controls.picture6->raise();
    m_timer6.start();
    m_controls.label9->setText(u"Préchargement de la Base d'Aliments Principale\r\n\r\n"_qs + baseName());
    m_controls.pb1->setRange(0, 100);
    m_controls.pb1->setValue(0);
    m_controls.pb1->show();
    m_controls.combo1->clear();
    m_controls.combo1->setEnabled(true);
    m_controls.combo1->hide();
    m_controls.command3->hide();
    m_controls.label8->show();
}

void MainWindow::hideLoadingDisplay()
{
    m_controls.picture3->hide();
    m_controls.combo1->show();
    m_controls.picture6->hide();
    m_timer6.stop();
    m_controls.label8->hide();
    m_controls.command3->show();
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
        m_services.prompts.ask(
            {u"Chargement de la Base d'Aliments..."_qs, text, PromptIcon::Warning, PromptButtons::Ok});
        return;
    }
    text += reason + u"\r\n\r\nLe programme va s'arrêter."_qs;
    m_services.prompts.ask({u"Chargement de la Base d'Aliments..."_qs, text, PromptIcon::Critical, PromptButtons::Ok});
    m_services.exit.endNow();
}

void MainWindow::rebuildListColumns()
{
    const QFont listFont = WindowRules::timesFont(9.75);
    const ListColumns columns = buildListColumns(
        m_table, [&listFont](const QString& text) { return WindowRules::textWidthTwips(listFont, text); });

    auto captionsOf = [](const QList<ListColumn>& list) {
        QStringList captions;
        for (const ListColumn& column : list)
            captions << column.caption;
        return captions;
    };
    m_foodList.setColumns(captionsOf(columns.foodList));
    m_menu.menu().setColumns(captionsOf(columns.menuList));
    setColumnWidths(m_controls.listView2, columns.foodList);
    setColumnWidths(m_controls.listView1, columns.menuList);
    Q_EMIT componentCaptionsChanged(columns.componentCaptions);
}

void MainWindow::fillCategoryList()
{
    m_controls.combo1->addItems(CategoryList::entries(m_table));
}

void MainWindow::blinkBaseName()
{
    QLabel* label = m_controls.label11;
    label->setHidden(!label->isHidden());
    m_timer7.start(label->isHidden() ? 200 : 1000);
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
    m_controls.picture4->move(Twips::toPixels(geometry.panelLeft), 0);
    for (QWidget* list : {static_cast<QWidget*>(m_controls.listView1), static_cast<QWidget*>(m_controls.listView2)})
        list->resize(Twips::toPixels(geometry.listWidth), list->height());
    m_controls.label7->resize(Twips::toPixels(geometry.label7Width), m_controls.label7->height());
    m_controls.label11->resize(Twips::toPixels(geometry.label11Width), m_controls.label11->height());
}
