#include "app/MainWindowReportSource.h"

#include "app/MainWindow.h"

#include <QTableView>

std::optional<FoodReport> MainWindowReportSource::selectedFood() const
{
    const int row = m_window.controls().listView2->currentIndex().row();
    if (row < 0 || row >= m_window.foodList().rowCount())
        return std::nullopt;
    return CompositionReport::foodReport(m_window.foodList().row(row), m_window.foodList().captions());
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
