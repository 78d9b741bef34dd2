#include "app/MainWindowSearchTarget.h"

#include "app/MainWindow.h"
#include "browse/FoodBrowser.h"
#include "foodbase/ComponentCatalogue.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {

// Room left around a header name so that the column's values do not touch its edges.
constexpr int kCaptionMargin = 1000;
// Letting window events run at every 64th food found keeps the count alive without slowing the search.
constexpr int kFoundBetweenEvents = 64;

// The food list's column of component k.
int foodListColumn(int k)
{
    return k + ComponentCatalogue::kFirstComponentColumn - 1;
}

} // namespace

const FoodTable& MainWindowSearchTarget::foodTable() const
{
    return m_window.foodTable();
}

QList<QStringList> MainWindowSearchTarget::foodRows() const
{
    const ReportListModel& list = m_window.foodList();
    QList<QStringList> rows;
    rows.reserve(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row)
        rows << list.row(row);
    return rows;
}

void MainWindowSearchTarget::showOnlyComponents(const QList<int>& components)
{
    const QFont listFont = WindowRules::timesFont(9.75);
    const FoodTable& table = m_window.foodTable();
    QHeaderView* header = m_window.controls().listView2->horizontalHeader();
    for (int k = 1; k <= ComponentCatalogue::kComponentCount; ++k) {
        const int column = foodListColumn(k);
        if (column >= table.fieldCount())
            break;
        const int width =
            components.contains(k) ? WindowRules::textWidthTwips(listFont, table.header(column)) + kCaptionMargin : 0;
        header->resizeSection(column, Twips::toPixels(width));
    }
}

void MainWindowSearchTarget::setBaseCaption(const QString& caption)
{
    m_window.controls().label11->setText(caption);
}

void MainWindowSearchTarget::enlargeFoodZone()
{
    m_window.listZones().setFoodZone(ListZones::State::Enlarged);
}

void MainWindowSearchTarget::beginSearchDisplay()
{
    const MainWindowControls& c = m_window.controls();
    c.picture3->show();
    c.picture3->raise();
    c.combo1->setCurrentIndex(0); // the blank entry
    c.text1->clear();
    c.image2->hide();
    m_window.foodList().clearRows();
    c.listView2->hide();
    c.listView1->hide();
    c.picture6->show();
    c.picture6->raise();
    c.label8->clear();
    c.label8->show();
    c.listView2->setEnabled(false);
    showCount(0);
}

void MainWindowSearchTarget::showSearchProgress(int row, int found)
{
    if (found % kFoundBetweenEvents != 1)
        return;
    m_window.controls().label8->setText(QString::number(row));
    showCount(found);
    QCoreApplication::processEvents();
}

void MainWindowSearchTarget::setFoodRows(const QList<QStringList>& rows)
{
    m_window.foodList().clearRows();
    m_window.foodList().appendRows(rows);
}

void MainWindowSearchTarget::endSearchDisplay()
{
    const MainWindowControls& c = m_window.controls();
    c.listView2->show();
    c.listView1->show();
    showCount(m_window.foodList().rowCount());
    c.listView2->setEnabled(true);
    c.myButton2->show();
    c.picture3->hide();
    c.picture6->hide();
    c.label8->hide();
    // The shown columns changed: colour them again so that neighbours stay apart.
    m_browser.colourComponentColumns();
}

void MainWindowSearchTarget::showCount(int found)
{
    m_window.controls().label7->setText(u"Total Liste (%1)"_qs.arg(found));
}
