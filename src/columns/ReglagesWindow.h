// The column-selection window: which of the 61 components the two lists show.
#pragma once

#include "platform/SelectAllBox.h"

#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

class ReglagesWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReglagesWindow(QWidget* parent = nullptr);

    // Refilled by every load of a food table, every item unticked.
    void setComponentCaptions(const QStringList& captions);

    // The window's controls, which the column selector gives their behaviour.
    QLabel* label1;
    QComboBox* combo1;       // captions of the selected components
    QListWidget* lstSources; // one check item per component
    SelectAllBox* check1;
    QLabel* label10;            // counts
    QPushButton* command1;      // "Enregistrer"
    QPushButton* command2;      // "Ma Liste de Colonnes"
    QPushButton* myButton1;     // "Liste par Défaut"
    QPushButton* cmdQuit;       // "Retour"
    QToolButton* myButton2;     // help video
    QTimer selectionLoadTimer;  // Timer1: reads the saved list once the window is shown
    QTimer selectionCountTimer; // Timer2: keeps the counts and the select-all box in step
};
