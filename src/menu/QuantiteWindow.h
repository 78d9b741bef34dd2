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

    QLabel* label3; // the food's name
    QLabel* label1;
    QLineEdit* text1; // the grams
    QLabel* label2;
    QPushButton* command1; // "Annuler et Retour"
    QPushButton* command2; // "(Confirmer le poids) et Retour"
    QLabel* picture1;
};
