// The main window's food list as the multi-condition search fills it.
#pragma once

#include "multisearch/ConditionSearchTarget.h"

class FoodBrowser;
class MainWindow;

class MainWindowSearchTarget final : public ConditionSearchTarget {
public:
    MainWindowSearchTarget(MainWindow& window, FoodBrowser& browser)
        : m_window(window)
        , m_browser(browser)
    {}

    const FoodTable& foodTable() const override;
    QList<QStringList> foodRows() const override;
    void showOnlyComponents(const QList<int>& components) override;
    void setBaseCaption(const QString& caption) override;
    void enlargeFoodZone() override;
    void beginSearchDisplay() override;
    void showSearchProgress(int row, int found) override;
    void setFoodRows(const QList<QStringList>& rows) override;
    void endSearchDisplay() override;

private:
    void showCount(int found);

    MainWindow& m_window;
    FoodBrowser& m_browser;
};
