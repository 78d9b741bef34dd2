#include "menu/PageDetailsWindow.h"

#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace WindowRules;

namespace {

constexpr int kWidth = 16665;
constexpr int kHeight = 9960;
constexpr int kBandHeight = 1200;

void placePair(QCheckBox* box, QLabel* label, int left, int top)
{
    placeInTwips(box, left, top, 255, 255);
    placeInTwips(label, left + 300, top, 2700, 255);
}

} // namespace

PageDetailsWindow::PageDetailsWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , rtf(new QTextEdit(this))
    , check3(new QCheckBox(this))
    , label3(new QLabel(u"Imprimer en Couleur"_qs, this))
    , check4(new QCheckBox(this))
    , label4(new QLabel(u"Imprimer en Noir et Blanc"_qs, this))
    , check1(new QCheckBox(this))
    , label1(new QLabel(u"Imprimer en Mode Portrait"_qs, this))
    , check2(new QCheckBox(this))
    , label2(new QLabel(u"Imprimer en Mode Paysage"_qs, this))
    , myButton5(new QPushButton(u"OK pour Imprimer"_qs, this))
    , pdfButton(new QPushButton(u"Enregistrer en PDF"_qs, this))
    , cmdQuit(new QPushButton(u"Retour"_qs, this))
{
    setObjectName(u"PageDetails"_qs);
    setWindowTitle(u"Details des Composants ou Constituants des Aliments..."_qs);
    // The outer size less the frame and the title bar.
    setFixedSize(Twips::toPixels(kWidth - 120), Twips::toPixels(kHeight - 505));
    removeCloseCommand(this);

    rtf->setObjectName(u"RTF"_qs);
    rtf->setAcceptRichText(true);
    // Under the band of controls, the report fills the rest of the window.
    placeInTwips(rtf, 0, kBandHeight, kWidth - 120, kHeight - 505 - kBandHeight);

    const QList<std::pair<QWidget*, const char*>> names = {
        {check3, "Check3"},       {label3, "Label3"},       {check4, "Check4"},   {label4, "Label4"},
        {check1, "Check1"},       {label1, "Label1"},       {check2, "Check2"},   {label2, "Label2"},
        {myButton5, "MyButton5"}, {pdfButton, "pdfButton"}, {cmdQuit, "Cmd_quit"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    placePair(check3, label3, 360, 240);
    placePair(check4, label4, 360, 660);
    placePair(check1, label1, 3600, 240);
    placePair(check2, label2, 3600, 660);
    check3->setChecked(true);
    check2->setChecked(true);
    for (QWidget* hidden : {static_cast<QWidget*>(check1), static_cast<QWidget*>(label1), static_cast<QWidget*>(check2),
                            static_cast<QWidget*>(label2)})
        hidden->hide();

    setTitledToolTip(myButton5, u"Impression:"_qs, u"Cliquez ICI pour Confirmer l'Impresion..."_qs);
    placeInTwips(myButton5, 6480, 300, 2655, 600);
    setTitledToolTip(
        pdfButton, u"PDF:"_qs,
        u"Cliquez ICI pour Enregistrer ces Détails dans un Fichier PDF (pour l'Envoyer ou le Garder)..."_qs);
    placeInTwips(pdfButton, 9375, 300, 2655, 600);
    setTitledToolTip(cmdQuit, u"Retour:"_qs, u"Cliquer ICI pour Revenir à la Page Principale du Programme..."_qs);
    placeInTwips(cmdQuit, 13560, 300, 2655, 600);
}
