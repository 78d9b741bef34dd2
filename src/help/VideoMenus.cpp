#include "help/VideoMenus.h"

#include "help/HelpVideos.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMenu>

namespace VideoMenus {

namespace {

struct MainWindowVideo {
    const char* name;
    QString caption;
    QString video;
};

const QList<MainWindowVideo>& mainWindowVideos()
{
    static const QList<MainWindowVideo> videos = {
        {"mnChangerBase", u"Changer la Base de Donnée des Aliments"_qs,
         u"Vds/Changer la Base de Données des Aliments.avi"_qs},
        {"mnAlimEnManuel", u"Rechercher un Aliment en Manuel"_qs, u"Vds/Rechercher un Aliment en Manuel.avi"_qs},
        {"mnAjoutAlim", u"Ajouter un Aliment dans un Menu"_qs, u"Vds/Ajouter un Aliment dans un Menu.avi"_qs},
        {"mnCrerMenu", u"Créer un Menu de Régime"_qs, u"Vds/Créer un Menu de Régime.avi"_qs},
        {"mnSupLigeMenu", u"Supprimer un Aliment dans un Menu"_qs, u"Vds/Supprimer un Aliment dans un Menu.avi"_qs},
        {"mnEnrMenu", u"Enregistrer un Menu"_qs, u"Vds/Enregistrer un Menu.avi"_qs},
        {"mnOuvrirMenu", u"Ouvrir ou Importer un Menu"_qs, u"Vds/Ouvrir ou Importer un Menu.avi"_qs},
        {"mnCoulCols", u"Colorier les Colonnes Affichées"_qs, u"Vds/Colorier les Colonnes Affichées.avi"_qs},
        {"mnListeColsAffich", u"Choix des Colonnes à Afficher"_qs, u"Vds/Choix des Colonnes à Afficher.avi"_qs},
    };
    return videos;
}

QAction* addEntry(QMenu* menu, const char* name, const QString& caption)
{
    if (!menu->isEmpty())
        menu->addSeparator();
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// `topLeft` gives the popup's place in the coordinates of the button's parent.
void openOnRightClick(QAbstractButton* button, QMenu* menu, std::function<QPoint()> topLeft)
{
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(button, &QWidget::customContextMenuRequested, menu, [button, menu, topLeft] {
        // Whatever the click started (a repaint, a tooltip) ends before the popup takes over.
        QCoreApplication::processEvents();
        menu->popup(button->parentWidget()->mapToGlobal(topLeft()));
    });
}

} // namespace

QMenu* attachToMainWindowButton(QAbstractButton* videoButton, const AppFolder& folder, Services services)
{
    auto* menu = new QMenu(u"Vidéos Disponibles"_qs, videoButton);
    menu->setObjectName(u"mnVideos"_qs);
    const HelpVideos videos(folder, services);
    for (const MainWindowVideo& entry : mainWindowVideos()) {
        QObject::connect(addEntry(menu, entry.name, entry.caption), &QAction::triggered, menu,
                         [videos, video = entry.video] { videos.show(video, HelpPackage::General); });
    }
    // The side panel is the button's parent: the popup's left edge is 4300 twips left of it.
    openOnRightClick(videoButton, menu, [videoButton] {
        return QPoint(-Twips::toPixels(4300), videoButton->y() + Twips::toPixels(1500));
    });
    return menu;
}

QMenu* attachToMultiButton(QAbstractButton* videoButton, const AppFolder& folder, Services services)
{
    auto* menu = new QMenu(videoButton);
    menu->setObjectName(u"mnMenu1"_qs);
    const HelpVideos videos(folder, services);
    QObject::connect(
        addEntry(menu, "mnRechMulCond", u"Recherche Multi-Conditionnelle"_qs), &QAction::triggered, menu,
        [videos] { videos.showWithoutDownloadOffer(u"Vds/Aide sur la Recherche Multi-Conditionnelle.avi"_qs); });
    QObject::connect(addEntry(menu, "mnCreerBase", u"Création d'une Base de Donnée"_qs), &QAction::triggered, menu,
                     [services] {
                         services.prompts.ask({u"Aide à la Création d'une Base de Données..."_qs,
                                               u"Non Disponible Actuellement...le projet est en cours"_qs,
                                               PromptIcon::Information, PromptButtons::Ok});
                     });
    openOnRightClick(videoButton, menu,
                     [videoButton] { return videoButton->pos() - QPoint(Twips::toPixels(3600), 0); });
    return menu;
}

QMenu* attachToIndicesButton(QAbstractButton* videoButton, const AppFolder& folder, Services services)
{
    auto* menu = new QMenu(videoButton);
    menu->setObjectName(u"mnVideos"_qs);
    const HelpVideos videos(folder, services);
    const struct {
        const char* name;
        QString caption;
        QString video;
    } entries[] = {
        {"mnIMG", u"Aide sur le Calcul de l'Indice de Masse Grasse"_qs, u"Vds/Aide aux (IMG-IMC-MB).avi"_qs},
        {"mnIMC", u"Aide sur le Calcul de l'Indice de Masse Corporelle"_qs, u"Vds/Aide aux (IMG-IMC-MB).avi"_qs},
        {"mnMB", u"Aide sur le Calcul du Métabolisme de Base"_qs, u"Vds/Aide aux (MB-DE).avi"_qs},
        {"mnDepEnerg", u"Aide sur le Calcul de la Dépense Energétique"_qs, u"Vds/Aide aux (MB-DE).avi"_qs},
        {"mnFaireChoix", u"Aide Choisir (Faire un Régime ou une Dépense Energétique)...?"_qs,
         u"Vds/Aide Régime ou DEP.avi"_qs},
    };
    for (const auto& entry : entries) {
        QObject::connect(addEntry(menu, entry.name, entry.caption), &QAction::triggered, menu,
                         [videos, video = entry.video] { videos.show(video, HelpPackage::Indices); });
    }
    openOnRightClick(videoButton, menu,
                     [videoButton] { return videoButton->pos() - QPoint(Twips::toPixels(5600), 0); });
    return menu;
}

} // namespace VideoMenus
