// The small window where the grams of a food are typed, to add it to the menu or to change a
// line's quantity.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class QuantiteWindow : public QWidget {
    Q_OBJECT

public:
    explicit QuantiteWindow(QWidget* parent = nullptr);

    QLabel* foodName;           // Label3
    QLabel* quantityCaption;    // Label1
    QLineEdit* quantityBox;     // Text1: the grams
    QLabel* unitCaption;        // Label2
    QPushButton* cancelButton;  // Command1 "Annuler et Retour"
    QPushButton* confirmButton; // Command2 "(Confirmer le poids) et Retour"
    QLabel* picture;            // Picture1
};
