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
    , report(new QTextEdit(this))
    , colourBox(new QCheckBox(this))
    , colourCaption(new QLabel(u"Imprimer en Couleur"_qs, this))
    , blackAndWhiteBox(new QCheckBox(this))
    , blackAndWhiteCaption(new QLabel(u"Imprimer en Noir et Blanc"_qs, this))
    , portraitBox(new QCheckBox(this))
    , portraitCaption(new QLabel(u"Imprimer en Mode Portrait"_qs, this))
    , landscapeBox(new QCheckBox(this))
    , landscapeCaption(new QLabel(u"Imprimer en Mode Paysage"_qs, this))
    , printButton(new QPushButton(u"OK pour Imprimer"_qs, this))
    , pdfButton(new QPushButton(u"Enregistrer en PDF"_qs, this))
    , backButton(new QPushButton(u"Retour"_qs, this))
{
    setObjectName(u"PageDetails"_qs);
    setWindowTitle(u"Details des Composants ou Constituants des Aliments..."_qs);
    // The outer size less the frame and the title bar.
    setFixedSize(Twips::toPixels(kWidth - 120), Twips::toPixels(kHeight - 505));
    removeCloseCommand(this);

    report->setObjectName(u"RTF"_qs);
    report->setAcceptRichText(true);
    // Under the band of controls, the report fills the rest of the window.
    placeInTwips(report, 0, kBandHeight, kWidth - 120, kHeight - 505 - kBandHeight);

    const QList<std::pair<QWidget*, const char*>> names = {
        {colourBox, "Check3"},        {colourCaption, "Label3"},
        {blackAndWhiteBox, "Check4"}, {blackAndWhiteCaption, "Label4"},
        {portraitBox, "Check1"},      {portraitCaption, "Label1"},
        {landscapeBox, "Check2"},     {landscapeCaption, "Label2"},
        {printButton, "MyButton5"},   {pdfButton, "pdfButton"},
        {backButton, "Cmd_quit"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    placePair(colourBox, colourCaption, 360, 240);
    placePair(blackAndWhiteBox, blackAndWhiteCaption, 360, 660);
    placePair(portraitBox, portraitCaption, 3600, 240);
    placePair(landscapeBox, landscapeCaption, 3600, 660);
    colourBox->setChecked(true);
    landscapeBox->setChecked(true);
    for (QWidget* hidden : {static_cast<QWidget*>(portraitBox), static_cast<QWidget*>(portraitCaption),
                            static_cast<QWidget*>(landscapeBox), static_cast<QWidget*>(landscapeCaption)})
        hidden->hide();

    setTitledToolTip(printButton, u"Impression:"_qs, u"Cliquez ICI pour Confirmer l'Impresion..."_qs);
    placeInTwips(printButton, 6480, 300, 2655, 600);
    setTitledToolTip(
        pdfButton, u"PDF:"_qs,
        u"Cliquez ICI pour Enregistrer ces Détails dans un Fichier PDF (pour l'Envoyer ou le Garder)..."_qs);
    placeInTwips(pdfButton, 9375, 300, 2655, 600);
    setTitledToolTip(backButton, u"Retour:"_qs, u"Cliquer ICI pour Revenir à la Page Principale du Programme..."_qs);
    placeInTwips(backButton, 13560, 300, 2655, 600);
}
