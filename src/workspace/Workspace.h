// What the main window shows, held without any window: the loaded food table and its base, the
// food list, the menu session, the list zones and the width of every list column. Windows and
// their controllers read and change it here and observe its signals; none of them holds another
// window's state.
#pragma once

#include "browse/ListColumns.h"
#include "browse/ReportListModel.h"
#include "foodbase/ColumnMap.h"
#include "foodbase/FoodTable.h"
#include "foodbase/FoodTableAhead.h"
#include "menu/ListZones.h"
#include "menu/MenuSession.h"
#include "platform/AppFolder.h"
#include "platform/Services.h"

#include <QObject>

#include <functional>
#include <optional>

class Workspace : public QObject {
    Q_OBJECT

public:
    using ListKind = ColumnMap::ListKind;

    Workspace(const AppFolder& folder, Services services, QObject* parent = nullptr);

    const AppFolder& folder() const { return m_folder; }
    Services& services() { return m_services; }

    // The base in use: its name is the diet type chosen (the complete table at start), its file is
    // the working food file.
    const QString& baseName() const { return m_baseName; }
    QString baseFile() const { return m_folder.workingFoodFile(); }
    // Puts the named base in use once its file has been copied over the working food file; the
    // window that runs the loads reads it.
    void switchBase(const QString& name);
    // At start, after a base failed to load, or when another edition is chosen: the complete table
    // of the edition in use is written over the working food file again and is the base in use. An
    // imported edition that cannot be read gives way to the 2016 table, which is remembered, and
    // the user is told why. Returns an error description or "".
    QString returnToCompleteTable();
    // At start, before the first window: a carried edition's complete table is parsed on a thread
    // while the window is built, and the first load of the working food file takes it.
    void parseCompleteTableAhead();
    std::optional<FoodTable> takeTableParsedAhead() { return m_tableAhead.take(baseFile()); }

    // What the lists show, told under them: the base name, a search or a menu's name.
    const QString& sourceCaption() const { return m_sourceCaption; }
    void setSourceCaption(const QString& caption);

    const FoodTable& foodTable() const { return m_table; }
    // A new table, with the columns its header gives both lists, and the foods the addition makes.
    void setFoodTable(FoodTable table, const ListColumns& columns);
    // Foods of the user's own added to every table loaded (the recipes).
    using FoodAddition = std::function<FoodTable(FoodTable)>;
    void setFoodAddition(FoodAddition addition) { m_addition = std::move(addition); }
    // Makes the added foods again over the table as loaded, without reading it again: the lists
    // and the menu stay as they are, the food list is emptied.
    void renewAddedFoods();
    // Said by the one who loaded it once its display is gone.
    void announceLoaded() { Q_EMIT foodTableLoaded(); }
    // Asks for the working food file to be read again (after a new choice of columns).
    void requestReload() { Q_EMIT reloadRequested(); }

    ReportListModel& foodList() { return m_foodList; }
    MenuSession& menuSession() { return m_menu; }
    MealMenu& menuList() { return m_menu.menu(); }
    ListZones& listZones() { return m_listZones; }

    // Column widths in twips; 0 hides a column.
    int columnWidth(ListKind list, int column) const;
    void setColumnWidth(ListKind list, int column, int widthTwips);
    // A width the list itself took (fitted to its contents, or dragged): recorded, not applied.
    void recordColumnWidth(ListKind list, int column, int widthTwips);
    // Whether component k's column is shown in the given list.
    bool isComponentShown(ListKind list, int k) const;
    // Shows component k in both lists with the given width; 0 hides it.
    void setComponentWidth(int k, int widthTwips);

    // Aligns the component columns and gives the shown ones of the food list alternate colours.
    void colourComponentColumns();

Q_SIGNALS:
    void sourceCaptionChanged(const QString& caption);
    // The base in use is another one.
    void baseChanged(const QString& name);
    // A base chosen by the user waits to be loaded.
    void baseSwitched();
    void columnWidthChanged(ColumnMap::ListKind list, int column, int widthTwips);
    // The component check lists of the other windows are rebuilt from these.
    void componentCaptionsChanged(const QStringList& captions);
    // A load has ended and its display is gone.
    void foodTableLoaded();
    void reloadRequested();
    // The added foods were made again: the categories and counts may have changed.
    void addedFoodsRenewed();

private:
    QByteArray completeTableBytes();
    QList<int>& widthsOf(ListKind list) { return list == ListKind::Food ? m_foodWidths : m_menuWidths; }
    const QList<int>& widthsOf(ListKind list) const { return list == ListKind::Food ? m_foodWidths : m_menuWidths; }

    AppFolder m_folder;
    Services m_services;
    QString m_baseName;
    QString m_sourceCaption;
    FoodTable m_table;
    FoodTable m_loadedTable; // m_table without the added foods
    FoodTableAhead m_tableAhead;
    FoodAddition m_addition;
    ReportListModel m_foodList;
    MenuSession m_menu;
    ListZones m_listZones;
    QList<int> m_foodWidths;
    QList<int> m_menuWidths;
};
