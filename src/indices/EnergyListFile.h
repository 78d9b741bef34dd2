// The ".dep" file of an activity list: one line "activity;hours;kilocalories;" and a TAB per
// list line, in list order.
#pragma once

#include "indices/EnergyDay.h"

namespace EnergyListFile {

// Returns an empty string on success, else the system's description of the error.
QString write(const QString& path, const QList<EnergyLine>& lines);

struct ReadResult {
    QList<EnergyLine> lines;
    QString error;
};

ReadResult read(const QString& path);

} // namespace EnergyListFile
