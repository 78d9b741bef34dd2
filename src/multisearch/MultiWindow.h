// The multi-condition search window: the component list, the five ranges of the component
// pointed at, the condition list and its file buttons.
#pragma once

#include "platform/SelectAllBox.h"

#include <QTimer>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QToolButton;

class MultiWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRangeCount = 5;

    explicit MultiWindow(QWidget* parent = nullptr);

    // Refilled by every load of a food table, every item unticked.
    void setComponentCaptions(const QStringList& captions);
    QListWidget* componentList() const { return lstSources; }

    // Range 1 to 5: its check box and the label beside it.
    QCheckBox* rangeBox(int range) const { return rangeBoxes[range - 1]; }
    QLabel* rangeLabel(int range) const { return rangeLabels[range - 1]; }
    // Turns a range label white on blue while its box is ticked.
    void highlightRangeLabel(int range, bool highlighted);

    // The window's controls, which the condition editor gives their behaviour.
    QLabel* label6;          // title of the component list
    QComboBox* combo1;       // captions of the ticked components, in ticking order
    QListWidget* lstSources; // one check item per component
    SelectAllBox* check4;
    QLabel* label10;                                // counts
    QLabel* label1;                                 // title of the range panel
    QLabel* label11;                                // list name
    QLabel* label2;                                 // current component
    QLabel* label7;                                 // its maximum and unit
    std::array<QCheckBox*, kRangeCount> rangeBoxes; // Check1, Check2, Check3, Check5, Check6
    std::array<QLabel*, kRangeCount> rangeLabels;   // Label3, Label4, Label5, Label8, Label9
    QTableView* listView1;                          // the condition list
    QComboBox* combo2;                              // "Plage N°1" to "Plage N°5"
    QToolButton* picture1;                          // shows or hides the condition list
    QPushButton* command1;                          // save
    QPushButton* command2;                          // open
    QToolButton* myButton7;                         // reload
    QPushButton* myButton3;                         // launch
    QPushButton* myButton8;                         // empty
    QPushButton* cmdQuit;                           // "Retour"
    QToolButton* myButton2;                         // restriction base
    QToolButton* myButton1;                         // help videos
    QTimer selectionCountTimer;                     // Timer2: keeps the counts and the select-all box in step
};
