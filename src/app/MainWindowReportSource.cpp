#include "app/MainWindowReportSource.h"

#include "app/MainWindow.h"
#include "foodbase/TextRules.h"

#include <QTableView>

std::optional<FoodReport> MainWindowReportSource::selectedFood() const
{
    const int listRow = m_window.controls().listView2->currentIndex().row();
    if (listRow < 0 || listRow >= m_window.foodList().rowCount())
        return std::nullopt;
    // The list shows names through the value rule; the report takes them from the table as stored.
    const QStringList& shown = m_window.foodList().row(listRow);
    const FoodTable& table = m_window.foodTable();
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.groupCode(row) == shown.value(0) && TextRules::displayValue(table.cell(row, 2)) == shown.value(2) &&
            TextRules::displayValue(table.foodName(row)) == shown.value(3))
            return CompositionReport::foodReport(table, row, m_window.foodList().captions());
    }
    return std::nullopt;
}

MenuReport MainWindowReportSource::currentMenu() const
{
    MealMenu& menu = m_window.menuList();
    return {m_window.menuSession().title().text, menu.captions(), menu.rows()};
}

QList<int> MainWindowReportSource::shownComponents(ReportSubject subject) const
{
    const MainWindow::ListKind list =
        subject == ReportSubject::Food ? MainWindow::ListKind::Food : MainWindow::ListKind::Menu;
    QList<int> shown;
    for (int k = 1; k <= CompositionReport::kComponentCount; ++k) {
        if (m_window.isComponentShown(list, k))
            shown << k;
    }
    return shown;
}
