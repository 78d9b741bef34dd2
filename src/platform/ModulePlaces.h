// Where a module of the program (a shared library loaded with QLibrary on first use) is looked for.
#pragma once

#include <QStringList>

namespace ModulePlaces {

// The file named by the environment variable `variable` when set (the tests' programs, which live
// apart from the module), else `fileName` beside the program (the build folder), then where it is
// installed, relative to the program: never a fixed folder that another user could fill.
QStringList of(const char* variable, const QString& programFolder, const QString& fileName);

} // namespace ModulePlaces
