#include "cli/CliDrawing.h"

#include "platform/ModulePlaces.h"

#include <QFileInfo>

const CliDrawing* CliDrawing::load(QString& error)
{
    // No application exists before the module makes it: the program's folder is the system's word.
    const QString programFolder = QFileInfo(u"/proc/self/exe"_qs).canonicalPath();
    const ModulePlaces::Entry entry = ModulePlaces::resolve(
        ModulePlaces::of("CALORAMA_DRAWING_MODULE", programFolder, QStringLiteral(CALORAMA_DRAWING_MODULE_NAME)),
        "calorama_cliDrawing");
    if (entry.function)
        return reinterpret_cast<CliDrawingEntry>(entry.function)();
    error = entry.problems.join(u" ; "_qs);
    return nullptr;
}
