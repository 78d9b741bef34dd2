// The commands of calorama-cli: each prints its result as UTF-8 text on standard output and
// returns the process's exit code.
#pragma once

#include <QStringList>
#include <QTextStream>

struct Chart;

// Draws a computation's chart of the given type into a PNG or SVG file; returns an error text.
using ChartImageWriter = QString (*)(const Chart& chart, int type, const QString& path);

struct CliContext {
    QStringList arguments; // after the command's name
    QTextStream& out;
    QTextStream& err;
    ChartImageWriter chartImage = nullptr; // set when a window system is available
};

using CliCommandFunction = int (*)(CliContext& context);

struct CliCommand {
    const char* name;
    const char* usage;
    CliCommandFunction run;
};
