// Runs the built calorama-cli and collects what it printed.
#pragma once

#include <QProcess>
#include <QStringList>

struct CliRun {
    int exitCode = -1;
    QStringList lines; // standard output, one entry per non-empty line
    QString error;     // standard error, trimmed

    static CliRun of(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral(CALORAMA_CLI), arguments);
        process.waitForFinished();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                QString::fromUtf8(process.readAllStandardError()).trimmed()};
    }
};
