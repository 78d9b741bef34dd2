// Calorama: plans meals and diets on the Ciqual 2016 food composition table.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "platform/AppFolder.h"
#include "platform/ApplicationExit.h"
#include "platform/Clock.h"
#include "platform/DesktopLauncher.h"
#include "platform/FontListAhead.h"
#include "platform/InstanceCall.h"
#include "platform/MessageBoxPrompts.h"
#include "platform/ModulePrinter.h"
#include "platform/QtTranslation.h"
#include "platform/QuietStart.h"
#include "platform/SoundPlayer.h"
#include "platform/StartReport.h"
#include "platform/TcpConnectionTester.h"
#include "platform/WindowRules.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr const char* kHelp = "Utilisation :\n"
                              "  calorama [FICHIER.men]\n"
                              "  calorama --help | --version\n"
                              "\n"
                              "Calorama aide à préparer un régime alimentaire avec la table de composition\n"
                              "nutritionnelle Ciqual 2016 de l'Anses : aliments par catégorie ou par nom, menus\n"
                              "avec leurs totaux, recherche selon plusieurs composants, types de régime et\n"
                              "indices corporels. Sans option, il ouvre sa fenêtre principale ; un menu\n"
                              "enregistré (FICHIER.men) donné en argument s'y ouvre comme par « Mes Menus ».\n"
                              "Toute son interface est en français.\n"
                              "\n"
                              "Options :\n"
                              "  -h, --help     affiche cette aide et s'arrête\n"
                              "  --version      affiche le nom et la version du programme et s'arrête\n"
                              "\n"
                              "Fichiers :\n"
                              "  $XDG_DATA_HOME/Calorama (~/.local/share/Calorama par défaut)\n"
                              "      les dossiers du programme (Menus, DepE, Cmcs, Nbrs, Vds, Bds, Maj,\n"
                              "      Pars, Imgs), créés au premier démarrage, et la table d'aliments en\n"
                              "      cours d'emploi\n"
                              "  calorama.portable\n"
                              "      placé à côté de l'exécutable, garde ces dossiers dans le dossier de\n"
                              "      l'exécutable\n"
                              "\n"
                              "Environnement :\n"
                              "  CALORAMA_DETAILS=1\n"
                              "      affiche sur la sortie d'erreur les détails de Qt que le démarrage\n"
                              "      tait d'ordinaire\n"
                              "  CALORAMA_SHEETS_MODULE=FICHIER, CALORAMA_SOUNDS_MODULE=FICHIER\n"
                              "      le module des fiches de régime (calorama-sheets.so) ou des sons\n"
                              "      (calorama-sounds.so) à charger, au lieu de celui placé à côté de\n"
                              "      l'exécutable ou installé avec lui\n"
                              "  CALORAMA_REPORT_START=MS\n"
                              "      écrit sur la sortie standard l'instant du premier affichage de la\n"
                              "      fenêtre, puis la mémoire occupée MS millisecondes plus tard, et\n"
                              "      s'arrête (mesure du démarrage)\n"
                              "\n"
                              "Statut de sortie :\n"
                              "  0  fin normale, ou une autre instance de Calorama est déjà ouverte (elle\n"
                              "     passe alors au premier plan)\n"
                              "  1  démarrage impossible (un message a dit pourquoi)\n"
                              "  2  ligne de commande erronée\n";

// What Qt left of the command line: at most one menu file, or nothing. Anything else is said with
// the usage on standard error; the return is then the exit status.
std::optional<int> refusedArguments(int argc, char* argv[])
{
    const char* wrong = argc > 2 ? argv[2] : argc == 2 && argv[1][0] == '-' ? argv[1] : nullptr;
    if (!wrong)
        return std::nullopt;
    std::fprintf(stderr,
                 "calorama : argument inattendu « %s »\n"
                 "Utilisation :\n"
                 "  calorama [FICHIER.men]\n"
                 "  calorama --help | --version\n"
                 "« calorama --help » en dit plus.\n",
                 wrong);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any window system is needed.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("calorama %s\n", CALORAMA_VERSION);
        return 0;
    }
    QuietStart::unlessDetailsAsked();
    // No Qt::AA_ShareOpenGLContexts: it would make a shared graphics context at start, tens of
    // megabytes of software renderer without a graphics card. The web engine of the diet sheets,
    // loaded when their window first shows, makes the context it needs then.
    QApplication app(argc, argv);
    const FontListAhead fonts;
    QApplication::setApplicationName(u"Calorama"_qs);
    // Ties the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(u"io.github.calorama.Calorama"_qs);
    QtTranslation::installFrench();
    QtTranslation::useFrenchFormatsWithoutAUserLocale();
    // Qt has taken its own options (-platform, -style...) out of argv.
    if (const std::optional<int> status = refusedArguments(argc, argv))
        return *status;

    MessageBoxPrompts prompts;
    SystemClock clock;
    SoundPlayer sounds;
    sounds.loadModuleAhead();
    DesktopLauncher launcher;
    ApplicationExit exit;
    TcpConnectionTester connections;
    ModulePrinter printer;
    Application calorama(AppFolder::forRunningProgram(),
                         {prompts, clock, sounds, launcher, exit, connections, printer});
    // A second instance ends quietly; a failed start-up has already told the user why.
    if (!calorama.start()) {
        if (exit.hasEnded())
            return 1;
        // A second start: the running instance comes to the front.
        InstanceCall::callRunning(calorama.instanceCallName());
        return 0;
    }
    InstanceCall call(calorama.instanceCallName());
    call.listen();
    QObject::connect(&call, &InstanceCall::called, &WindowRules::bringToFront);
    if (argc == 2)
        calorama.openMenuFile(QFile::decodeName(argv[1]));
    StartReport::endAfterIdling();
    return QApplication::exec();
}
