#include "browse/FoodBrowser.h"

#include "app/MainWindow.h"
#include "browse/ColumnColours.h"
#include "browse/FoodListing.h"
#include "browse/SearchKeyFilter.h"
#include "foodbase/ComponentCatalogue.h"
#include "menu/ListZones.h"
#include "platform/Prompts.h"
#include "platform/Sounds.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

const QString kListTooltip = u"Click-Droit pour Accéder au Sous-Menu..."_qs;

void fitColumns(QTableView* list, std::initializer_list<int> columns)
{
    if (list->model()->columnCount() == 0)
        return;
    list->setUpdatesEnabled(false);
    for (int column : columns)
        list->resizeColumnToContents(column);
    list->setUpdatesEnabled(true);
}

} // namespace

FoodBrowser::FoodBrowser(MainWindow& window)
    : QObject(&window)
    , m_window(window)
    , m_mnMenu(new QMenu(&window))
{
    const MainWindowControls& c = window.controls();
    connect(c.combo1, &QComboBox::activated, this, &FoodBrowser::categoryClicked);
    connect(c.command3, &QPushButton::clicked, this, &FoodBrowser::searchButtonClicked);
    connect(c.myButton13, &QToolButton::clicked, this, &FoodBrowser::showAllComponentColumns);
    connect(c.myButton6, &QToolButton::clicked, this, &FoodBrowser::colourComponentColumns);
    connect(c.command1, &QPushButton::clicked, this, &FoodBrowser::autoSizeNameColumns);
    connect(c.listView2->horizontalHeader(), &QHeaderView::sectionClicked, this, &FoodBrowser::columnClicked);

    auto* keyFilter = new SearchKeyFilter(window.services().sounds, c.text1);
    connect(keyFilter, &SearchKeyFilter::enterPressed, this, [this] {
        if (m_window.controls().text1->text().trimmed().isEmpty())
            return;
        searchFoods();
        colourComponentColumns();
    });

    c.listView2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c.listView2, &QWidget::customContextMenuRequested, this, &FoodBrowser::showFoodListMenu);
    const std::pair<const char*, QString> entries[] = {
        {"mnAddToMenu", u"Ajouter au Menu"_qs},
        {"mnFoodReportAll", u"Voir la Liste Totale des Composants de cet Aliment"_qs},
        {"mnFoodReportShown", u"Voir que ma Sélection de Colonnes des Composants pour cet Aliment"_qs},
        {"mnFoodPrintAll", u"Imprimer la Liste Totale des Composants pour cet Aliment"_qs},
        {"mnFoodPrintShown", u"Imprimer que ma Sélection de Colonnes de Composants pour cet Aliment"_qs}};
    for (const auto& [name, text] : entries) {
        if (!m_mnMenu->isEmpty())
            m_mnMenu->addSeparator();
        m_mnMenu->addAction(text)->setObjectName(QLatin1String(name));
    }
    m_mnMenu->addSeparator()->setVisible(false);
    m_mnMenu->addAction(u"Agrandir ou Diminuer la Liste"_qs)->setVisible(false);

    for (ReportListModel* model : {&window.foodList(), static_cast<ReportListModel*>(&window.menuList())}) {
        connect(model, &QAbstractItemModel::modelReset, this, &FoodBrowser::updateListToolTips);
        connect(model, &QAbstractItemModel::rowsInserted, this, &FoodBrowser::updateListToolTips);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FoodBrowser::updateListToolTips);
    }
    updateListToolTips();

    for (QTimer* timer : {&m_timer1, &m_timer8}) {
        timer->setSingleShot(true);
        timer->setInterval(10);
    }
    connect(&m_timer1, &QTimer::timeout, this, &FoodBrowser::fitMenuListNameColumns);
    connect(&m_timer8, &QTimer::timeout, this, &FoodBrowser::colourComponentColumns);
}

void FoodBrowser::categoryClicked()
{
    m_window.controls().text1->clear();
    listCategory();
    m_window.controls().label11->setText(m_window.baseName());
    colourComponentColumns();
}

void FoodBrowser::listCategory()
{
    const MainWindowControls& c = m_window.controls();
    c.image2->hide();
    m_window.foodList().clearRows();
    c.listView2->show();
    c.listView2->setEnabled(false);

    m_window.foodList().appendRows(FoodListing::listCategory(m_window.foodTable(), c.combo1->currentText()));
    const int rows = m_window.foodList().rowCount();
    if (rows == 0)
        m_window.services().sounds.playNotFound();
    else
        m_window.services().sounds.playFound();
    c.label7->setText(u"Total Liste (%1)"_qs.arg(rows));

    c.listView2->setEnabled(true);
    c.myButton2->show();
    m_window.listZones().setFoodZone(ListZones::State::Enlarged);
}

void FoodBrowser::searchFoods()
{
    const MainWindowControls& c = m_window.controls();
    c.image2->hide();
    m_window.foodList().clearRows();
    c.listView2->show();
    c.listView1->show();

    const QString query = FoodListing::normalisedQuery(c.text1->text());
    c.text1->setText(query);
    c.label7->setText(u"Total Liste (0)"_qs);
    m_window.foodList().appendRows(FoodListing::searchFoods(m_window.foodTable(), query));

    const int rows = m_window.foodList().rowCount();
    if (rows == 0) {
        m_window.services().sounds.playNotFound();
        m_window.services().prompts.ask(
            {u"Reherche Manuelle..."_qs,
             u"Rien trouvé pour votre Critère de Recherche...\r\n("_qs + c.text1->text().trimmed() + u")..."_qs,
             PromptIcon::Information, PromptButtons::Ok});
        c.text1->setFocus();
    } else {
        m_window.services().sounds.playFound();
    }
    c.label7->setText(u"Total Liste (%1)"_qs.arg(rows));
    c.label11->setText(u"Recherche ("_qs + c.text1->text().trimmed() + u')');
    c.listView2->setEnabled(true);
    c.myButton2->show();
}

void FoodBrowser::searchButtonClicked()
{
    QLineEdit* box = m_window.controls().text1;
    if (box->text().trimmed().isEmpty()) {
        m_window.services().prompts.ask(
            {u"Aucune Donnée Saisie..."_qs,
             u"Vous n'avez encore rien saisi dans la Zone de Recherche Manuelle...!\r\n\r\npar exemple: (emmental)"_qs,
             PromptIcon::Information, PromptButtons::Ok});
        box->setText(u"emmental"_qs);
    }
    searchFoods();
    colourComponentColumns();
}

void FoodBrowser::showAllComponentColumns()
{
    const MainWindowControls& c = m_window.controls();
    const FoodTable& table = m_window.foodTable();
    const QFont defaultFont = QApplication::font();
    const int lastField = std::min<int>(ComponentCatalogue::fieldNames().size(), table.fieldCount()) - 1;
    for (int i = 3; i <= lastField; ++i) {
        const QString caption = u' ' + table.header(i) + u" (col "_qs + QString::number(i - 3) + u") "_qs;
        const int width = Twips::toPixels(WindowRules::textWidthTwips(defaultFont, caption) + 700);
        c.listView2->horizontalHeader()->resizeSection(i, width);
        c.listView1->horizontalHeader()->resizeSection(i - 1, width);
    }
    colourComponentColumns();
}

void FoodBrowser::colourComponentColumns()
{
    const int fieldCount = m_window.foodTable().fieldCount();
    ReportListModel& food = m_window.foodList();
    ReportListModel& menu = m_window.menuList();
    food.setColumnAlignment(3, Qt::AlignLeft);
    for (int column = 4; column < fieldCount; ++column)
        food.setColumnAlignment(column, Qt::AlignHCenter);
    for (int column = 3; column <= fieldCount - 2; ++column)
        menu.setColumnAlignment(column, Qt::AlignHCenter);

    const QHeaderView* header = m_window.controls().listView2->horizontalHeader();
    QList<int> widths;
    for (int column = 0; column < food.columnCount(); ++column)
        widths << header->sectionSize(column);
    const QList<QColor> colours = ColumnColours::alternate(widths);
    for (int column = 0; column < colours.size(); ++column)
        food.setColumnForeground(column, colours[column]);
}

void FoodBrowser::columnClicked(int column)
{
    ReportListModel& food = m_window.foodList();
    if (food.rowCount() == 0)
        return;
    const bool descending = m_listColumnSortState != 1;
    food.sortRows(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_listColumnSortState = descending ? 1 : 0;
    if (column > 4)
        food.setColumnForeground(column, ColumnColours::kSorted);
    else if (column == 1 || column == 3)
        autoSizeNameColumns();
}

void FoodBrowser::autoSizeNameColumns()
{
    if (m_window.foodList().rowCount() > 0)
        fitFoodListNameColumns();
    fitMenuListNameColumns();
    m_window.controls().label7->setText(u"Total Liste (%1)"_qs.arg(m_window.foodList().rowCount()));
}

void FoodBrowser::fitFoodListNameColumns()
{
    fitColumns(m_window.controls().listView2, {1, 3});
}

void FoodBrowser::fitMenuListNameColumns()
{
    if (m_window.menuList().rowCount() == 0)
        return;
    fitColumns(m_window.controls().listView1, {1, 2});
}

void FoodBrowser::showFoodListMenu(const QPoint& position)
{
    QTableView* list = m_window.controls().listView2;
    if (m_window.foodList().rowCount() == 0)
        return;
    m_mnMenu->popup(list->viewport()->mapToGlobal(position));
}

void FoodBrowser::updateListToolTips()
{
    const MainWindowControls& c = m_window.controls();
    c.listView2->setToolTip(m_window.foodList().rowCount() > 0 ? kListTooltip : QString());
    c.listView1->setToolTip(m_window.menuList().rowCount() > 0 ? kListTooltip : QString());
}
