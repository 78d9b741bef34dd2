// Gives the menu list, its popup, the quantity window and the menu buttons of the main window
// their behaviour, applying what the menu session and the menu files decide.
#pragma once

#include "menu/MenuFiles.h"

#include <QObject>
#include <memory>

class FoodBrowser;
class MainWindow;
class MenuSession;
class QKeyEvent;
class QMenu;
class QuantiteWindow;

class MenuController : public QObject {
    Q_OBJECT

public:
    MenuController(MainWindow& window, FoodBrowser& browser);
    ~MenuController() override;

    QuantiteWindow& quantityWindow() const { return *m_quantite; }
    QMenu* menuListMenu() const { return m_mnMenu2; }
    QMenu* savedMenusMenu() const { return m_mnMenu3; }
    MenuFiles& files() { return m_files; }

    void addFoodToMenu();
    void changeQuantity();
    void confirmQuantity();
    void toggleMenuMode();
    void openMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPopups();
    void showMenuListMenu(const QPoint& position);
    bool filterQuantityKey(const QKeyEvent* key);
    // Centred on the main window, with the keyboard in the quantity box.
    void showQuantityWindow();
    void closeQuantityWindow();
    void menuChanged();
    void applyTitle();
    int selectedMenuRow() const;

    MainWindow& m_window;
    FoodBrowser& m_browser;
    MenuSession& m_session;
    MenuFiles m_files;
    std::unique_ptr<QuantiteWindow> m_quantite;
    QMenu* m_mnMenu2;
    QMenu* m_mnMenu3;
};
