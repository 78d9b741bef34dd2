// The main window's lists as the composition reports read them.
#pragma once

#include "menu/ReportSource.h"

class MainWindow;

class MainWindowReportSource final : public ReportSource {
public:
    explicit MainWindowReportSource(MainWindow& window)
        : m_window(window)
    {}

    std::optional<FoodReport> selectedFood() const override;
    MenuReport currentMenu() const override;
    QList<int> shownComponents(ReportSubject subject) const override;

private:
    MainWindow& m_window;
};
