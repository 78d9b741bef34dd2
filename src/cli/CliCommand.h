// The commands of calorama-cli: each prints its result as UTF-8 text on standard output and
// returns the process's exit code.
#pragma once

#include <QStringList>
#include <QTextStream>

struct CliContext {
    QStringList arguments; // after the command's name
    QTextStream& out;
    QTextStream& err;
};

using CliCommandFunction = int (*)(CliContext& context);

struct CliCommand {
    const char* name;
    const char* usage;
    CliCommandFunction run;
};
