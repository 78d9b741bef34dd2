// What the composition reports read: the workspace's lists, and the row selected in the food list.
#pragma once

#include "menu/ReportSource.h"

class QTableView;
class Workspace;

class MainWindowReportSource final : public ReportSource {
public:
    MainWindowReportSource(Workspace& workspace, const QTableView& foodList)
        : m_workspace(workspace)
        , m_foodList(foodList)
    {}

    std::optional<FoodReport> selectedFood() const override;
    MenuReport currentMenu() const override;
    QList<int> shownComponents(ReportSubject subject) const override;

private:
    Workspace& m_workspace;
    const QTableView& m_foodList;
};
