// The window "PageDetails": the composition report of a food or of the menu, with the print
// settings and the buttons that print it, save it as a PDF or go back.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

class PageDetailsWindow : public QWidget {
    Q_OBJECT

public:
    explicit PageDetailsWindow(QWidget* parent = nullptr);

    QTextEdit* rtf;    // the report, which the user may edit before printing
    QCheckBox* check3; // colour
    QLabel* label3;
    QCheckBox* check4; // black and white
    QLabel* label4;
    QCheckBox* check1; // portrait, kept hidden
    QLabel* label1;
    QCheckBox* check2; // landscape, kept hidden
    QLabel* label2;
    QPushButton* myButton5; // "OK pour Imprimer"
    QPushButton* pdfButton; // "Enregistrer en PDF"
    QPushButton* cmdQuit;   // "Retour"
};
