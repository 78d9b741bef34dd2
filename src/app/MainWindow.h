// The main window ("regime"): the hub from which every function of the program opens. It owns
// the loaded food table, the model of the food list and the menu session, whose meal menu the
// menu list shows.
#pragma once

#include "app/ListZoneWidgets.h"
#include "app/MainWindowControls.h"
#include "browse/ReportListModel.h"
#include "foodbase/FoodTable.h"
#include "menu/ListZones.h"
#include "menu/MenuSession.h"
#include "platform/AppFolder.h"
#include "platform/Services.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class MainWindow : public QWidget {
    Q_OBJECT

public:
    using BaseNameSource = std::function<QString()>;

    MainWindow(const AppFolder& folder, Services services, BaseNameSource baseName, QWidget* parent = nullptr);

    // Shows the window, writes the working food file out and loads it. False when the program
    // must end (the failure has been reported).
    bool open();

    // Loads the working food file again under the current base name.
    bool reloadFoodBase();
    bool loadFoodTable();
    // Loads the diet base just copied over the working food file, then shows the start picture.
    // A base that cannot be loaded is reported and false returned; the program goes on.
    bool loadDietBase();
    // Writes the complete table over the working food file again and loads it.
    bool restoreCompleteTable();
    void exitProgram();

    enum class ListKind { Food, Menu };
    // Whether component k's column is shown (its width is not 0) in the given list.
    bool isComponentShown(ListKind list, int k) const;
    // Shows component k in both lists with the given width in twips; 0 hides it.
    void setComponentColumnWidth(int k, int widthTwips);

    const FoodTable& foodTable() const { return m_table; }
    QString baseName() const { return m_baseName(); }
    const MainWindowControls& controls() const { return m_controls; }
    ReportListModel& foodList() { return m_foodList; }
    ListZones& listZones() { return m_listZones; }
    MealMenu& menuList() { return m_menu.menu(); }
    MenuSession& menuSession() { return m_menu; }
    Services& services() { return m_services; }
    const AppFolder& appFolder() const { return m_folder; }

Q_SIGNALS:
    // The component check lists of the other windows are rebuilt from these.
    void componentCaptionsChanged(const QStringList& captions);
    // A load has ended and its display is gone.
    void foodTableLoaded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLoadingDisplay();
    void hideLoadingDisplay();
    enum class OnFailure { EndProgram, GoOn };
    bool readFoodTable(OnFailure onFailure);
    void reportLoadFailure(const QString& path, int line, const QString& reason, OnFailure onFailure);
    void rebuildListColumns();
    void fillCategoryList();
    void blinkBaseName();
    void applyLayout();

    AppFolder m_folder;
    Services m_services;
    BaseNameSource m_baseName;
    MainWindowControls m_controls;
    ReportListModel m_foodList;
    MenuSession m_menu;
    FoodTable m_table;
    ListZoneWidgets m_zoneWidgets;
    ListZones m_listZones;
    QTimer m_timer6; // loading caption after one second
    QTimer m_timer7; // blinking base name
};
