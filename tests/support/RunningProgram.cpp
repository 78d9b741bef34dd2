#include "RunningProgram.h"

bool RunningProgram::start()
{
    if (!application.start())
        return false;
    fakes.sounds.played.clear();
    fakes.clock.waits.clear();
    return true;
}
