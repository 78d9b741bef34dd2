// Where a module of the program (a shared library loaded with QLibrary on first use) is looked for.
#pragma once

#include <QStringList>

namespace ModulePlaces {

// The file named by the environment variable `variable` when set (the tests' programs, which live
// apart from the module), else `fileName` beside the program (the build folder), then where it is
// installed, relative to the program: never a fixed folder that another user could fill.
QStringList of(const char* variable, const QString& programFolder, const QString& fileName);

struct Entry {
    QFunctionPointer function = nullptr;
    QStringList problems; // why each place tried failed
};

// `symbol` in the first of `places` that loads and has it; the module stays loaded.
Entry resolve(const QStringList& places, const char* symbol);

} // namespace ModulePlaces
