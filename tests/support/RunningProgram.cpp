#include "RunningProgram.h"

#include <QCoreApplication>

bool RunningProgram::start()
{
    if (!application.start())
        return false;
    // Lets the work start-up leaves for after the main window is ready, or painted, run now.
    QCoreApplication::processEvents();
    application.installShippedFilesNow();
    fakes.sounds.played.clear();
    fakes.clock.waits.clear();
    return true;
}
