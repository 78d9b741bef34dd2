#include "menu/QuantiteWindow.h"

#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace WindowRules;

QuantiteWindow::QuantiteWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , label3(new QLabel(u"Ajouter un Aliment pour mon Menu..."_qs, this))
    , label1(new QLabel(u"Veuillez Saisir la Quantité à Consommer en (gr) pour cet Aliment ="_qs, this))
    , text1(new QLineEdit(this))
    , label2(new QLabel(u"Grammes"_qs, this))
    , command1(new QPushButton(u"Annuler et Retour"_qs, this))
    , command2(new QPushButton(u"(Confirmer le poids) et Retour"_qs, this))
    , picture1(new QLabel(this))
{
    setWindowTitle(u"Quantité Aliment Sélectionné..."_qs);
    setFixedSize(Twips::toPixels(8760 - 120), Twips::toPixels(2100 - 505));
    setStyleSheet(u"QuantiteWindow { background: white; }"_qs);
    removeCloseCommand(this);

    label3->setFont(timesFont(12));
    label3->setStyleSheet(u"color: rgb(0, 0, 255)"_qs);
    label3->setAlignment(Qt::AlignCenter);
    placeInTwips(label3, 120, 60, 8400, 330);
    label1->setFont(timesFont(9.75));
    // From the picture to the box, its "=" against the box: Times at this size needs the whole room.
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeInTwips(label1, 990, 480, 5295, 285);
    text1->setAlignment(Qt::AlignCenter);
    text1->setToolTip(u"Saisir ICI la Quantité en Grammes..."_qs);
    // Only the key filter may change the box: no pasting or dropping past it.
    text1->setContextMenuPolicy(Qt::NoContextMenu);
    text1->setAcceptDrops(false);
    placeInTwips(text1, 6300, 450, 1095, 315);
    placeInTwips(label2, 7500, 480, 975, 285);

    setTitledToolTip(command1, u"Retour:"_qs, u"Cliquer ICI pour Revenir à la Page Principale du Programme..."_qs);
    placeInTwips(command1, 1080, 960, 2895, 495);
    setTitledToolTip(command2, u"Enregistrer:"_qs, u"Cliquer ICI pour Enregistrer ce poids d'Aliment en Grammes..."_qs);
    placeInTwips(command2, 4440, 960, 2955, 495);
    command2->setDefault(true);

    placeInTwips(picture1, 120, 420, 855, 1035);
    picture1->setPixmap(QIcon(u":/pictures/panel-side.svg"_qs).pixmap(picture1->size()));
}
