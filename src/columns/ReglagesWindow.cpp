#include "columns/ReglagesWindow.h"

#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace WindowRules;

namespace {

QPushButton* button(QWidget* parent, const QString& caption, const QString& tipTitle, const QString& tipText, int top)
{
    auto* button = new QPushButton(caption, parent);
    setTitledToolTip(button, tipTitle, tipText);
    placeInTwips(button, 4560, top, 2295, 495);
    wrapCaption(button);
    return button;
}

} // namespace

ReglagesWindow::ReglagesWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , label1(new QLabel(u"Liste de ma Sélection pour mes Constituants Alimentaires Enregistrés à Afficher"_qs, this))
    , combo1(new QComboBox(this))
    , lstSources(new QListWidget(this))
    , check1(new SelectAllBox(this))
    , label10(new QLabel(u"(0) Catégories Actuellement"_qs, this))
    , command1(button(this, u"Enregistrer"_qs, u"Enregistrer:"_qs,
                      u"Cliquer ICI pour Enregistrer ma Nouvelle Liste..."_qs, 1920))
    , command2(button(this, u"Ma Liste de Colonnes"_qs, u"Liste:"_qs,
                      u"Cliquer ICI pour Réinitialiser ma Liste Enregistrée au paravant..."_qs, 2520))
    , myButton1(button(this, u"Liste par Défaut"_qs, u"Réglages:"_qs,
                       u"Cliquer ICI pour Sélectionner les Colonnes Habituellement Utilisées..."_qs, 3120))
    , cmdQuit(button(this, u"Retour"_qs, u"Retour:"_qs,
                     u"Cliquer ICI pour Revenir à la Page Principale du Programme..."_qs, 4560))
    , myButton2(new QToolButton(this))
{
    setObjectName(u"Reglages"_qs);
    setWindowTitle(u"Faites votre Choix sur les Catégories Disponibles..."_qs);
    setFixedSize(Twips::toPixels(7080 - 120), Twips::toPixels(5895 - 505));
    setStyleSheet(u"ReglagesWindow { background: white; }"_qs);
    removeCloseCommand(this);
    centreOnScreen(this);

    label1->setFont(timesFont(9.75, true));
    label1->setStyleSheet(u"color: rgb(0, 0, 128)"_qs);
    label1->setWordWrap(true);
    placeInTwips(label1, 120, 60, 6060, 480);
    myButton2->setIcon(QIcon(u":/pictures/help-video.svg"_qs));
    myButton2->setIconSize(QSize(24, 24));
    setTitledToolTip(myButton2, u"Aide en Vidéos:"_qs, u"Cliquer pour Afficher l'Aide en Vidéos..."_qs);
    placeInTwips(myButton2, 6300, 60, 495, 495);

    combo1->setObjectName(u"Combo1"_qs);
    limitDropDownHeight(combo1, 300);
    placeInTwips(combo1, 120, 660, 6735, 315);
    placeInTwips(lstSources, 120, 1080, 4335, 4035);
    check1->setToolTip(u"Tout Sélectionner/Désélectionner..."_qs);
    placeInTwips(check1, 4560, 1080, 255, 255);
    label10->setWordWrap(true);
    placeInTwips(label10, 4860, 1080, 1995, 735);

    selectionLoadTimer.setObjectName(u"Timer1"_qs);
    selectionLoadTimer.setSingleShot(true);
    selectionLoadTimer.setInterval(10);
    selectionCountTimer.setObjectName(u"Timer2"_qs);
    selectionCountTimer.setInterval(500);
}

void ReglagesWindow::setComponentCaptions(const QStringList& captions)
{
    lstSources->clear();
    for (const QString& caption : captions) {
        auto* item = new QListWidgetItem(caption, lstSources);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}
