#include "app/MainWindowControls.h"

#include "app/Twips.h"
#include "app/WindowRules.h"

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

const QString kListTooltip = u"Click-Droit pour Accéder au Sous-Menu..."_qs;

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
    list->setToolTip(kListTooltip);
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

QPushButton* captionButton(QWidget* panel, const QString& caption, const QString& tipTitle, const QString& tipText)
{
    auto* button = new QPushButton(caption, panel);
    setTitledToolTip(button, tipTitle, tipText);
    return button;
}

QToolButton* pictureButton(QWidget* panel, const QString& picture, const QString& tipTitle, const QString& tipText)
{
    auto* button = new QToolButton(panel);
    button->setIcon(QIcon(u":/pictures/"_qs + picture + u".svg"_qs));
    button->setIconSize(QSize(24, 24));
    setTitledToolTip(button, tipTitle, tipText);
    return button;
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

    c.command3 = captionButton(window, u"Lancer la Recherche Manuelle"_qs, u"Recherche:"_qs,
                               u"Cliquer ICI pour Lancer votre Recherche en Manuelle par Critère..."_qs);
    placeInTwips(c.command3, 7560, 600, 2055, 495);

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

    c.myButton10 =
        pictureButton(panel, u"help-video"_qs, u"Aide en Vidéos:"_qs, u"Cliquer pour Afficher l'Aide en Vidéos..."_qs);
    placeInTwips(c.myButton10, 120, 120, 855, 495);
    c.myButton4 = pictureButton(panel, u"message"_qs, u"Message à l'auteur:"_qs,
                                u"Envoyer un Message ou une Suggestion à l'auteur..."_qs);
    placeInTwips(c.myButton4, 1080, 120, 375, 495);
    c.command6 = captionButton(panel, u"?"_qs, u"Infos:"_qs,
                               u"Cliquer ICI pour avoir des Infos sur l'Origine des Données du programme...."_qs);
    placeInTwips(c.command6, 1560, 120, 255, 495);
    c.myButton3 = captionButton(panel, u"Recherche Conditionnelle"_qs, u"Recherche:"_qs,
                                u"Cliquer ICI pour Définir vos Conditions pour votre Régime..."_qs);
    placeInTwips(c.myButton3, 120, 720, 1695, 495);
    c.myButton13 = pictureButton(panel, u"all-columns"_qs, u"Liste dans (Réglages):"_qs,
                                 u"Cliquer ICI pour Afficher les (61) Colonnes de Détails..."_qs);
    placeInTwips(c.myButton13, 120, 1320, 495, 495);
    c.myButton8 = pictureButton(
        panel, u"my-columns"_qs, u"Liste dans (Réglages):"_qs,
        u"Cliquer ICI pour Réinitialiser ma Liste Personnelle de Colonnes à Afficher et Enregistrée au paravant..."_qs);
    placeInTwips(c.myButton8, 720, 1320, 495, 495);
    c.myButton6 = pictureButton(panel, u"colour-columns"_qs, u"Colorier les Colonnes:"_qs,
                                u"Cliquer ICI pour Colorier les Colonnes Alternativement..."_qs);
    placeInTwips(c.myButton6, 1320, 1320, 495, 495);
    c.myButton5 = captionButton(panel, u"Type Régime"_qs, u"Type de Menu:"_qs,
                                u"Cliquer pour Choisir le Type de Menu à Créer..."_qs);
    placeInTwips(c.myButton5, 120, 1920, 1095, 495);
    c.myButton12 = pictureButton(panel, u"indices"_qs, u"Indice et Stats:"_qs,
                                 u"Cliquer ICI pour Calculer votre Indice Corporel et de Masse Grasse..."_qs);
    placeInTwips(c.myButton12, 1320, 1920, 495, 495);
    c.command2 = captionButton(panel, u"Choix des Colonnes"_qs, u"Réglages:"_qs,
                               u"Cliquer ICI pour Choisir vos Colonnes de renseignements et Détails..."_qs);
    placeInTwips(c.command2, 120, 2520, 1695, 495);
    c.command35 = captionButton(panel, u"Imprimer le Menu"_qs, u"Impression :"_qs,
                                u"Cliquez ici pour Imprimer le Menu Actuellement Affichée..."_qs);
    placeInTwips(c.command35, 120, 3120, 1695, 495);
    c.myButton1 = captionButton(panel, u"Enregistrer  Menu"_qs, u"Enregistrer:"_qs,
                                u"Cliquer ICI pour Enregistrer le Menu..."_qs);
    placeInTwips(c.myButton1, 120, 3720, 1695, 495);
    c.command5 = captionButton(panel, u"Créer Menu"_qs, u"Menu:"_qs, u"Cliquer ICI pour (Créer/Annuler) un Menu..."_qs);
    placeInTwips(c.command5, 120, 4320, 1095, 495);
    c.myButton9 = pictureButton(panel, u"delete-menu"_qs, u"Suprimer un Menu:"_qs,
                                u"Cliquer ICI pour Supprimer un Menu déjà Enregistré..."_qs);
    placeInTwips(c.myButton9, 1320, 4320, 495, 495);
    c.command4 = captionButton(panel, u"Mes Menus"_qs, u"Menus Enregistrés:"_qs,
                               u"Cliquer ICI pour Choisir parmis vos Menus Enregistrés..."_qs);
    placeInTwips(c.command4, 120, 4920, 1095, 495);
    c.myButton11 = pictureButton(panel, u"reload-menu"_qs, u"Annuler mes Dernières Modifs:"_qs,
                                 u"Cliquer ICI pour Recharger le Dernier Fichier Demandé...(Si pas Enregistré)..."_qs);
    placeInTwips(c.myButton11, 1320, 4920, 495, 495);
    c.picture1 = picture(panel, u":/pictures/panel-side.svg"_qs, 360, 5640, 1500, 1665);
    c.myButton2 = pictureButton(panel, u"list-zones"_qs, u"Affichage :"_qs,
                                u"Cliquez ici pour Agrandir/Diminuer la Zone de Liste de votre Choix..."_qs);
    placeInTwips(c.myButton2, 120, 7560, 495, 495);
    c.cmdQuit = captionButton(panel, u"Exit"_qs, u"Quitter:"_qs, u"Cliquer ICI pour Arrêter le Programme..."_qs);
    placeInTwips(c.cmdQuit, 720, 7560, 1095, 495);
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
