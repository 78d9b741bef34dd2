// Gives the column-selection window its behaviour: reading and saving "lst.col", the default
// list, the select-all box and applying the choice to the main window's lists.
#pragma once

#include <QObject>

class FoodBrowser;
class MainWindow;
class ReglagesWindow;
class ColumnSelection;

class ColumnSelector : public QObject {
    Q_OBJECT

public:
    ColumnSelector(ReglagesWindow& window, MainWindow& mainWindow, FoodBrowser& browser);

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
    MainWindow& m_mainWindow;
    FoodBrowser& m_browser;
    int m_loadedCount = 0;     // components selected when "lst.col" was last read
    int m_lastTickedCount = 0; // as the last count found them
    bool m_fileProblemTold = false;
};
