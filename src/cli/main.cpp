// calorama-cli: the program's food table and calculations from the command line, sharing every
// rule with the windows.
#include "cli/BrowseCommands.h"
#include "cli/CliCommand.h"
#include "cli/IndicesCommand.h"
#include "cli/MenuCommand.h"
#include "cli/MultiCommand.h"
#include "cli/ReportCommand.h"
#include "cli/TableCommands.h"

#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <memory>

namespace {

constexpr std::array kCommands = {
    CliCommand{"table", "table", TableCommands::table},
    CliCommand{"categories", "categories", TableCommands::categories},
    CliCommand{"search", "search \"QUERY\"", BrowseCommands::search},
    CliCommand{"category", "category \"GROUP NAME\"", BrowseCommands::category},
    CliCommand{
        "indices",
        "indices --taille CM --poids KG --age ANS --sexe Femme|Homme [--objectif 0|1|2] [--activites FICHIER.dep]",
        IndicesCommand::run},
    CliCommand{"menu", "menu FICHIER.men", MenuCommand::run},
    CliCommand{"report", "report food CODE|menu FICHIER.men [--columns 30,34,36,42] [--pdf SORTIE.pdf]",
               ReportCommand::run},
    CliCommand{"multi", "multi FICHIER.cmc [--base SORTIE.txt]", MultiCommand::run},
};

int printUsage(QTextStream& err)
{
    err << "usage:\n";
    for (const CliCommand& command : kCommands)
        err << "  calorama-cli " << command.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Reports are laid out in their fonts, which takes a GUI application; nothing is ever shown.
    // The other commands keep to a plain one.
    const bool laysOutText = argc > 1 && qstrcmp(argv[1], "report") == 0;
    if (laysOutText && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        laysOutText ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    QStringList arguments = app->arguments().mid(1);
    if (arguments.isEmpty())
        return printUsage(err);
    const QString name = arguments.takeFirst();
    for (const CliCommand& command : kCommands) {
        if (name == QLatin1String(command.name)) {
            CliContext context{arguments, out, err};
            return command.run(context);
        }
    }
    return printUsage(err);
}
