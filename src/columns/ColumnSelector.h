// Gives the column-selection window its behaviour: reading and saving "lst.col", the default
// list, the select-all box and applying the choice to the main window's lists.
#pragma once

#include "workspace/ControlGroups.h"

#include <QObject>

class ColumnSelection;
class ReglagesWindow;
class Workspace;

class ColumnSelector : public QObject {
    Q_OBJECT

public:
    // `mainWindow` gives way to the column-selection window while it is shown.
    ColumnSelector(ReglagesWindow& window, Workspace& workspace, const ColumnButtons& buttons, QWidget* mainWindow);

    void open();
    // Reads and applies the saved choice once the events that follow a load are done.
    void scheduleLoad();
    void loadColumnSelection();
    void saveColumnSelection();
    void applyDefaultSelection();
    void goBack();
    // The 500 ms count while the window is shown.
    void countSelection();

private:
    enum class Measure { Caption, BareName };

    void applyColumnSelection(Measure measure);
    // Ticks exactly the selected items and lists their captions in the drop-down.
    void tickItems(const ColumnSelection& selection);
    void selectAll(bool selected);
    void showSelectedCount(const QString& tooltip, const QString& label);
    void resetMyColumns();
    ColumnSelection selectionOfItems() const;
    void tellFileProblemOnce(const QString& error);

    ReglagesWindow& m_window;
    Workspace& m_workspace;
    ColumnButtons m_buttons;
    QWidget* m_mainWindow;
    int m_loadedCount = 0;     // components selected when "lst.col" was last read
    int m_lastTickedCount = 0; // as the last count found them
    bool m_fileProblemTold = false;
};
