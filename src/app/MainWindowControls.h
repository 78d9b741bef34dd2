// Every control of the main window at its place, with its caption, tooltip, font and colours.
// The window and the feature controllers give them their behaviour.
#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;
class QWidget;

struct MainWindowControls {
    // Top strip and middle.
    QLabel* label4 = nullptr; // title
    QProgressBar* pb1 = nullptr;
    QLabel* label1 = nullptr;
    QComboBox* combo1 = nullptr; // categories
    QLabel* label3 = nullptr;
    QLineEdit* text1 = nullptr; // manual search
    QPushButton* command3 = nullptr;
    QLabel* label7 = nullptr;        // counts
    QLabel* label11 = nullptr;       // base name or search caption
    QTableView* listView2 = nullptr; // food list
    QTableView* listView1 = nullptr; // menu list
    QLabel* label5 = nullptr;        // menu title
    QPushButton* myButton7 = nullptr;
    QLabel* image2 = nullptr;    // welcome picture
    QWidget* picture6 = nullptr; // loading panel
    QLabel* label9 = nullptr;
    QLabel* label8 = nullptr;
    QWidget* picture5 = nullptr; // contact panel

    // Right-hand button panel.
    QWidget* picture4 = nullptr;
    QToolButton* myButton10 = nullptr;
    QToolButton* myButton4 = nullptr;
    QPushButton* command6 = nullptr;
    QPushButton* myButton3 = nullptr;
    QToolButton* myButton13 = nullptr;
    QToolButton* myButton8 = nullptr;
    QToolButton* myButton6 = nullptr;
    QPushButton* myButton5 = nullptr;
    QToolButton* myButton12 = nullptr;
    QPushButton* command2 = nullptr;
    QPushButton* command35 = nullptr;
    QPushButton* myButton1 = nullptr;
    QPushButton* command5 = nullptr;
    QToolButton* myButton9 = nullptr;
    QPushButton* command4 = nullptr;
    QToolButton* myButton11 = nullptr;
    QLabel* picture1 = nullptr;
    QToolButton* myButton2 = nullptr;
    QPushButton* cmdQuit = nullptr;
    QLabel* picture3 = nullptr; // covers the buttons during a load

    // Never seen by the user.
    QPushButton* command11 = nullptr; // "Créer la Base"
    QPushButton* cmdCharger = nullptr;
    QPushButton* command1 = nullptr; // "AutoSize"
    QComboBox* combo3 = nullptr;
    QComboBox* combo4 = nullptr; // the field names

    static MainWindowControls build(QWidget* window);
};
