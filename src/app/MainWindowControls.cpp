#include "app/MainWindowControls.h"

#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace WindowRules;

namespace {

QString rgb(int r, int g, int b)
{
    return u"rgb(%1, %2, %3)"_qs.arg(r).arg(g).arg(b);
}

QLabel* label(QWidget* parent, const QString& text, const QFont& font, const QString& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(u"color: "_qs + colour);
    return label;
}

QLabel* picture(QWidget* parent, const QString& resource, int left, int top, int width, int height)
{
    auto* picture = new QLabel(parent);
    placeInTwips(picture, left, top, width, height);
    picture->setPixmap(QIcon(resource).pixmap(picture->size()));
    return picture;
}

QTableView* reportList(QWidget* parent, const QString& text, const QString& background)
{
    auto* list = new QTableView(parent);
    list->setFont(timesFont(9.75));
    list->setStyleSheet(u"QTableView { color: %1; background-color: %2; }"_qs.arg(text, background));
    list->setShowGrid(false);
    list->setWordWrap(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(QFontMetrics(list->font()).height() + 4);
    list->horizontalHeader()->setMinimumSectionSize(0);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->horizontalHeader()->setHighlightSections(false);
    list->hide();
    return list;
}

// The side panel's buttons: each carries a tooltip made of a title and a text.
struct PanelButton {
    const char16_t* captionOrPicture;
    const char16_t* tipTitle;
    const char16_t* tipText;
    QRect twips;
};

struct CaptionButton {
    QPushButton* MainWindowControls::*control;
    PanelButton button;
};

struct PictureButton {
    QToolButton* MainWindowControls::*control;
    PanelButton button;
};

const CaptionButton kCaptionButtons[] = {
    {&MainWindowControls::command6,
     {u"?",
      u"Infos:",
      u"Cliquer ICI pour avoir des Infos sur l'Origine des Données du programme....",
      {1560, 120, 255, 495}}},
    {&MainWindowControls::myButton3,
     {u"Recherche Conditionnelle",
      u"Recherche:",
      u"Cliquer ICI pour Définir vos Conditions pour votre Régime...",
      {120, 720, 1695, 495}}},
    {&MainWindowControls::myButton5,
     {u"Type Régime", u"Type de Menu:", u"Cliquer pour Choisir le Type de Menu à Créer...", {120, 1920, 1095, 495}}},
    {&MainWindowControls::command2,
     {u"Choix des Colonnes",
      u"Réglages:",
      u"Cliquer ICI pour Choisir vos Colonnes de renseignements et Détails...",
      {120, 2520, 1695, 495}}},
    {&MainWindowControls::command35,
     {u"Imprimer le Menu",
      u"Impression :",
      u"Cliquez ici pour Imprimer le Menu Actuellement Affichée...",
      {120, 3120, 1695, 495}}},
    {&MainWindowControls::myButton1,
     {u"Enregistrer  Menu", u"Enregistrer:", u"Cliquer ICI pour Enregistrer le Menu...", {120, 3720, 1695, 495}}},
    {&MainWindowControls::command5,
     {u"Créer Menu", u"Menu:", u"Cliquer ICI pour (Créer/Annuler) un Menu...", {120, 4320, 1095, 495}}},
    {&MainWindowControls::command4,
     {u"Mes Menus",
      u"Menus Enregistrés:",
      u"Cliquer ICI pour Choisir parmis vos Menus Enregistrés...",
      {120, 4920, 1095, 495}}},
    {&MainWindowControls::cmdQuit,
     {u"Exit", u"Quitter:", u"Cliquer ICI pour Arrêter le Programme...", {720, 7560, 1095, 495}}},
};

const PictureButton kPictureButtons[] = {
    {&MainWindowControls::myButton10,
     {u"help-video", u"Aide en Vidéos:", u"Cliquer pour Afficher l'Aide en Vidéos...", {120, 120, 855, 495}}},
    {&MainWindowControls::myButton4,
     {u"message",
      u"Message à l'auteur:",
      u"Envoyer un Message ou une Suggestion à l'auteur...",
      {1080, 120, 375, 495}}},
    {&MainWindowControls::myButton13,
     {u"all-columns",
      u"Liste dans (Réglages):",
      u"Cliquer ICI pour Afficher les (61) Colonnes de Détails...",
      {120, 1320, 495, 495}}},
    {&MainWindowControls::myButton8,
     {u"my-columns",
      u"Liste dans (Réglages):",
      u"Cliquer ICI pour Réinitialiser ma Liste Personnelle de Colonnes à Afficher et Enregistrée au paravant...",
      {720, 1320, 495, 495}}},
    {&MainWindowControls::myButton6,
     {u"colour-columns",
      u"Colorier les Colonnes:",
      u"Cliquer ICI pour Colorier les Colonnes Alternativement...",
      {1320, 1320, 495, 495}}},
    {&MainWindowControls::myButton12,
     {u"indices",
      u"Indice et Stats:",
      u"Cliquer ICI pour Calculer votre Indice Corporel et de Masse Grasse...",
      {1320, 1920, 495, 495}}},
    {&MainWindowControls::myButton9,
     {u"delete-menu",
      u"Suprimer un Menu:",
      u"Cliquer ICI pour Supprimer un Menu déjà Enregistré...",
      {1320, 4320, 495, 495}}},
    {&MainWindowControls::myButton11,
     {u"reload-menu",
      u"Annuler mes Dernières Modifs:",
      u"Cliquer ICI pour Recharger le Dernier Fichier Demandé...(Si pas Enregistré)...",
      {1320, 4920, 495, 495}}},
    {&MainWindowControls::myButton2,
     {u"list-zones",
      u"Affichage :",
      u"Cliquez ici pour Agrandir/Diminuer la Zone de Liste de votre Choix...",
      {120, 7560, 495, 495}}},
};

void finish(QAbstractButton* button, const PanelButton& spec)
{
    setTitledToolTip(button, QString::fromUtf16(spec.tipTitle), QString::fromUtf16(spec.tipText));
    placeInTwips(button, spec.twips.x(), spec.twips.y(), spec.twips.width(), spec.twips.height());
}

void buildTopAndMiddle(MainWindowControls& c, QWidget* window)
{
    const QString darkBlue = rgb(0, 0, 128);

    c.label4 = label(window, u"(Aide à la Création de Menu) avec la Liste des Catégories et Types d'Aliments "_qs,
                     timesFont(15.75), darkBlue);
    c.label4->setAlignment(Qt::AlignCenter);
    placeInTwips(c.label4, 0, 120, 14250, 375);

    c.pb1 = new QProgressBar(window);
    c.pb1->setTextVisible(false);
    c.pb1->hide();
    placeInTwips(c.pb1, 120, 480, 14175, 135);

    c.label1 = new QLabel(u"Faites votre choix de Catégorie dans la Liste ci-dessous"_qs, window);
    placeInTwips(c.label1, 120, 600, 4455, 240);
    c.combo1 = new QComboBox(window);
    c.combo1->setMaxVisibleItems(400 / c.combo1->fontMetrics().height());
    c.combo1->setToolTip(u"Veuillez Choisir ICI votre Catégorie d'Aliments pour votre Recherche Automatique..."_qs);
    placeInTwips(c.combo1, 120, 840, 4455, 315);

    c.label3 = new QLabel(u"Rechercher un Aliment en Manuel"_qs, window);
    placeInTwips(c.label3, 4680, 600, 2775, 240);
    c.text1 = new QLineEdit(window);
    c.text1->setFont(timesFont(9.75));
    c.text1->setStyleSheet(u"color: "_qs + darkBlue);
    c.text1->setToolTip(u"Saisir ICI le Critère de votre Recherche Manuelle..."_qs);
    placeInTwips(c.text1, 4680, 840, 2775, 285);

    c.command3 = new QPushButton(u"Lancer la Recherche Manuelle"_qs, window);
    finish(c.command3, {u"",
                        u"Recherche:",
                        u"Cliquer ICI pour Lancer votre Recherche en Manuelle par Critère...",
                        {7560, 600, 2055, 495}});

    c.label7 = label(window, u"Total Résultat ()"_qs, timesFont(9), rgb(64, 64, 64));
    c.label7->setStyleSheet(u"color: rgb(64, 64, 64); background: white; border: 1px solid gray;"_qs);
    c.label7->setAlignment(Qt::AlignCenter);
    placeInTwips(c.label7, 9720, 570, 4455, 285);

    c.label11 = label(window, QString(), timesFont(9, true, true), rgb(0, 0, 255));
    c.label11->setStyleSheet(u"color: rgb(0, 0, 255); border: 1px solid gray;"_qs);
    c.label11->setAlignment(Qt::AlignCenter);
    c.label11->setToolTip(u"Ceci est le Nom de la Base d'Aliments Actuellement Utilisée..."_qs);
    placeInTwips(c.label11, 9720, 840, 4455, 285);

    c.listView2 = reportList(window, rgb(255, 255, 255), rgb(64, 64, 64));
    placeInTwips(c.listView2, 120, 1200, 14055, 3495);
    c.listView1 = reportList(window, rgb(0, 0, 128), rgb(255, 255, 192));
    placeInTwips(c.listView1, 120, 5280, 14055, 2775);

    c.label5 = label(window, u"- Mon Nouveau Menu -"_qs, timesFont(20.25), darkBlue);
    c.label5->adjustSize();
    c.label5->move(Twips::toPixels(6000), Twips::toPixels(4800));

    c.myButton7 = new QPushButton(window);
    setTitledToolTip(c.myButton7, u"Affichage :"_qs, u"Cliquez ici pour Agrandir la Zone de Liste..."_qs);
    c.myButton7->hide();
    placeInTwips(c.myButton7, 120, 4800, 3015, 135);

    c.image2 = picture(window, u":/pictures/welcome.svg"_qs, 4200, 1800, 5925, 5835);

    c.picture6 = new QWidget(window);
    c.picture6->setAutoFillBackground(true);
    c.picture6->setStyleSheet(u"background: white;"_qs);
    placeInTwips(c.picture6, 3120, 1560, 8415, 6255);
    c.label9 = label(c.picture6, QString(), timesFont(18), darkBlue);
    c.label9->setAlignment(Qt::AlignCenter);
    c.label9->setWordWrap(true);
    placeInTwips(c.label9, 0, 1560, 8415, 1815);
    c.label8 = label(c.picture6, QString(), timesFont(36), rgb(0, 0, 255));
    c.label8->setAlignment(Qt::AlignCenter);
    c.label8->hide();
    placeInTwips(c.label8, 3360, 3720, 1815, 825);
    c.picture6->hide();

    c.picture5 = new QWidget(window);
    c.picture5->setStyleSheet(u"background: "_qs + darkBlue);
    c.picture5->hide();
    placeInTwips(c.picture5, 4680, 3840, 4815, 2655);
}

void buildPanel(MainWindowControls& c, QWidget* window)
{
    QWidget* panel = c.picture4 = new QWidget(window);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(u"background: white;"_qs);
    placeInTwips(panel, 14160, 0, 2055, 8295);

    for (const CaptionButton& entry : kCaptionButtons) {
        auto* button = c.*entry.control = new QPushButton(QString::fromUtf16(entry.button.captionOrPicture), panel);
        finish(button, entry.button);
    }
    for (const PictureButton& entry : kPictureButtons) {
        auto* button = c.*entry.control = new QToolButton(panel);
        button->setIcon(QIcon(u":/pictures/"_qs + QString::fromUtf16(entry.button.captionOrPicture) + u".svg"_qs));
        button->setIconSize(QSize(24, 24));
        finish(button, entry.button);
    }
    c.picture1 = picture(panel, u":/pictures/panel-side.svg"_qs, 360, 5640, 1500, 1665);
    c.picture3 = picture(panel, u":/pictures/loading-cover.svg"_qs, 120, 120, 2055, 7275);
    c.picture3->hide();

    // Out of sight: run by timers and other controls.
    c.command11 = new QPushButton(u"Créer la Base"_qs, panel);
    placeInTwips(c.command11, 2040, 0, 495, 495);
    c.command11->hide();
    c.cmdCharger = new QPushButton(panel);
    c.cmdCharger->hide();
    c.command1 = new QPushButton(u"AutoSize"_qs, panel);
    c.command1->hide();
    c.combo3 = new QComboBox(panel);
    c.combo3->hide();
    c.combo4 = new QComboBox(panel);
    c.combo4->hide();
}

} // namespace

MainWindowControls MainWindowControls::build(QWidget* window)
{
    MainWindowControls controls;
    buildTopAndMiddle(controls, window);
    buildPanel(controls, window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        wrapCaption(button);
    return controls;
}
