// The controls of the indices window, built at their places in twips with their captions,
// tooltips, fonts and colours. Names follow the controls they stand for (objectName).
#pragma once

class ChartView;
class QAction;
class QAbstractButton;
class QString;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QWidget;

struct HelpPanel {
    QFrame* panel = nullptr;
    QLabel* title = nullptr;
    QTextEdit* body = nullptr;
};

// Each panel controller receives its own group; the window keeps the rest and the whole.
struct IndicesControls {
    // The inputs and the files they are kept in (IndicesInputs).
    struct Inputs {
        QLineEdit* nameBox = nullptr;    // Text1, the name of the parameter and list files
        QComboBox* heightList = nullptr; // taille
        QComboBox* weightList = nullptr; // poids
        QComboBox* ageList = nullptr;    // age
        QComboBox* sexList = nullptr;    // sexe

        QPushButton* goalLose = nullptr; // MyButton25
        QPushButton* goalKeep = nullptr; // MyButton28
        QPushButton* goalGain = nullptr; // MyButton29

        QPushButton* metabolismButton = nullptr; // MyButton18 "Calculer MB"
        QMenu* metabolismMenu = nullptr;         // mnMenu

        QPushButton* saveParameters = nullptr;   // MyButton11
        QPushButton* openParameters = nullptr;   // MyButton9
        QToolButton* reloadParameters = nullptr; // MyButton12
    };

    // The energy panel's day, its file and the projection (IndicesEnergyPanel).
    struct Energy {
        QComboBox* activityList = nullptr; // Combo2
        QComboBox* hoursList = nullptr;    // Heures
        QTreeWidget* energyList = nullptr;
        QMenu* energyMenu = nullptr;        // mnMenu1
        QPushButton* addActivity = nullptr; // MyButton23
        QPushButton* clearList = nullptr;   // MyButton24
        QPushButton* saveList = nullptr;    // MyButton26
        QPushButton* openList = nullptr;    // MyButton27
        QLabel* totalHours = nullptr;
        QLabel* totalCalories = nullptr;
        QLabel* projectionFrame = nullptr;
        QToolButton* projectionButton = nullptr; // MyButton31
        QGroupBox* hoursEditor = nullptr;
        QComboBox* hoursEditorList = nullptr; // Combo3
        QPushButton* plusButton = nullptr;    // MyButton22 "Plus..."

        // Every action but a pick in the hours list or its editor closes the hours editor first.
        void hideHoursEditor() const;
    };

    // The chart and its type (IndicesChartPanel).
    struct Chart {
        ChartView* view = nullptr;
        QPushButton* typeButtons[7] = {};       // MyButton5, 8, 3, 7, 6, 10, 4
        QComboBox* typeList = nullptr;          // the hidden list of type names
        QPushButton* saveChartButton = nullptr; // "Enregistrer le graphique": the chart alone as PNG or SVG
        QMenu* chartMenu = nullptr;             // the chart's popup
        QAction* saveChart = nullptr;           // "Enregistrer le graphique..."
    };

    // The window's pictures and the image folder (IndicesPictures).
    struct Pictures {
        QPushButton* captureButton = nullptr; // MyButton19 "Faire Image Graphique"
        QToolButton* energyCapture = nullptr; // MyButton30
        QPushButton* showImages = nullptr;    // MyButton13
        QPushButton* deleteImages = nullptr;  // MyButton14
    };

    Inputs inputs;
    Energy energy;
    Chart chart;
    Pictures pictures;

    // What the window itself maps: the computations, the help panels, the notes and strips, the
    // energy panel's frame, the video menu and "Retour".
    QLabel* titleLine = nullptr;        // Label18
    QToolButton* videoButton = nullptr; // MyButton1, opens mnVideos
    QMenu* videoMenu = nullptr;         // mnVideos, attached by the window

    QPushButton* bodyFatButton = nullptr;  // Command2 "Calculer IMG"
    QPushButton* bodyMassButton = nullptr; // MyButton20 "Calculer IMC"
    QToolButton* bodyFatInfo = nullptr;    // MyButton15
    QToolButton* bodyMassInfo = nullptr;   // MyButton16
    QToolButton* metabolismInfo = nullptr; // MyButton21
    QToolButton* ageSexInfo = nullptr;     // MyButton17
    QLabel* ageSexNote = nullptr;
    QPushButton* back = nullptr; // Cmd_quit "Retour"

    QLabel* note = nullptr; // the rotating note
    QLabel* goalNote = nullptr;
    QLabel* parameterStrip = nullptr;

    HelpPanel bodyMassHelp;
    HelpPanel bodyFatHelp;
    HelpPanel metabolismHelp;

    QFrame* energyPanel = nullptr;
    QLabel* metabolismLine = nullptr; // Label29
    QLabel* listStrip = nullptr;
};

// Makes the entry with this text current; a text the list does not hold changes nothing.
void selectEntry(QComboBox* list, const QString& text);

namespace IndicesControlsBuilder {

// The chart-type buttons' types, in the order of `typeButtons`.
inline constexpr int kButtonTypes[7] = {1, 2, 9, 3, 4, 5, 6};

IndicesControls build(QWidget* window);

} // namespace IndicesControlsBuilder
