// Browsing the food list from the main window: the category list, the manual search, the
// 61-column view, sorting by a column, fitting the name columns and colouring the components.
#pragma once

#include <QObject>
#include <QTimer>

class MainWindow;
class QMenu;

class FoodBrowser : public QObject {
    Q_OBJECT

public:
    explicit FoodBrowser(MainWindow& window);

    void categoryClicked();
    void listCategory();
    // Runs the search on what the box holds; the box then shows the normalised query.
    void searchFoods();
    // The search button: an empty box gets a hint and then searches an example.
    void searchButtonClicked();
    void showAllComponentColumns();
    void colourComponentColumns();
    void columnClicked(int column);
    void autoSizeNameColumns();
    // Fits the menu list's name columns once the events that changed the menu are done.
    void scheduleMenuColumnFit() { m_timer1.start(); }
    // Colours the columns once the events that follow a load are done.
    void scheduleColouring() { m_timer8.start(); }

    QMenu* foodListMenu() const { return m_mnMenu; }

private:
    void showFoodListMenu(const QPoint& position);
    void updateListToolTips();
    void fitFoodListNameColumns();
    void fitMenuListNameColumns();

    MainWindow& m_window;
    QMenu* m_mnMenu;
    int m_listColumnSortState = -1; // 1 after a descending sort, 0 after an ascending one
    QTimer m_timer1;                // menu list column fitting
    QTimer m_timer8;                // colouring after a load
};
