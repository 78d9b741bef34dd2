#include "cli/CliDrawing.h"

#include "platform/ModulePlaces.h"

#include <QFileInfo>
#include <QLibrary>

const CliDrawing* CliDrawing::load(QString& error)
{
    // No application exists before the module makes it: the program's folder is the system's word.
    const QString programFolder = QFileInfo(u"/proc/self/exe"_qs).canonicalPath();
    QStringList problems;
    for (const QString& place :
         ModulePlaces::of("CALORAMA_DRAWING_MODULE", programFolder, QStringLiteral(CALORAMA_DRAWING_MODULE_NAME))) {
        QLibrary module(place);
        if (const auto entry = reinterpret_cast<CliDrawingEntry>(module.resolve("calorama_cliDrawing")))
            return entry();
        problems << module.errorString();
    }
    error = problems.join(u" ; "_qs);
    return nullptr;
}
