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
    , foodName(new QLabel(u"Ajouter un Aliment pour mon Menu..."_qs, this))
    , quantityCaption(new QLabel(u"Veuillez Saisir la Quantité à Consommer en (gr) pour cet Aliment ="_qs, this))
    , quantityBox(new QLineEdit(this))
    , unitCaption(new QLabel(u"Grammes"_qs, this))
    , cancelButton(new QPushButton(u"Annuler et Retour"_qs, this))
    , confirmButton(new QPushButton(u"(Confirmer le poids) et Retour"_qs, this))
    , picture(new QLabel(this))
{
    setObjectName(u"Quantite"_qs);
    setWindowTitle(u"Quantité Aliment Sélectionné..."_qs);
    setFixedSize(Twips::toPixels(8760 - 120), Twips::toPixels(2100 - 505));
    setStyleSheet(u"QuantiteWindow { background: white; }"_qs);
    removeCloseCommand(this);

    foodName->setObjectName(u"Label3"_qs);
    foodName->setFont(timesFont(12));
    foodName->setStyleSheet(u"color: rgb(0, 0, 255)"_qs);
    foodName->setAlignment(Qt::AlignCenter);
    placeInTwips(foodName, 120, 60, 8400, 330);
    quantityCaption->setObjectName(u"Label1"_qs);
    quantityCaption->setFont(timesFont(9.75));
    // From the picture to the box, its "=" against the box: Times at this size needs the whole room.
    quantityCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeInTwips(quantityCaption, 990, 480, 5295, 285);
    quantityBox->setObjectName(u"Text1"_qs);
    quantityBox->setAlignment(Qt::AlignCenter);
    quantityBox->setToolTip(u"Saisir ICI la Quantité en Grammes..."_qs);
    // Only the key filter may change the box: no pasting or dropping past it.
    quantityBox->setContextMenuPolicy(Qt::NoContextMenu);
    quantityBox->setAcceptDrops(false);
    placeInTwips(quantityBox, 6300, 450, 1095, 315);
    unitCaption->setObjectName(u"Label2"_qs);
    placeInTwips(unitCaption, 7500, 480, 975, 285);

    cancelButton->setObjectName(u"Command1"_qs);
    setTitledToolTip(cancelButton, u"Retour:"_qs, u"Cliquer ICI pour Revenir à la Page Principale du Programme..."_qs);
    placeInTwips(cancelButton, 1080, 960, 2895, 495);
    confirmButton->setObjectName(u"Command2"_qs);
    setTitledToolTip(confirmButton, u"Enregistrer:"_qs,
                     u"Cliquer ICI pour Enregistrer ce poids d'Aliment en Grammes..."_qs);
    placeInTwips(confirmButton, 4440, 960, 2955, 495);
    confirmButton->setDefault(true);

    picture->setObjectName(u"Picture1"_qs);
    placeInTwips(picture, 120, 420, 855, 1035);
    picture->setPixmap(QIcon(u":/pictures/panel-side.svg"_qs).pixmap(picture->size()));
}
