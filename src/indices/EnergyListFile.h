// The ".dep" file of an activity list: one line "activity;hours;kilocalories;" and a TAB per
// list line, in list order.
#pragma once

#include "indices/EnergyDay.h"

#include <QByteArrayView>

namespace EnergyListFile {

// A day holds at most 24 activities of an hour; a file past these bounds is no list.
inline constexpr int kMaxLines = EnergyDay::kHoursInDay;
inline constexpr qint64 kMaxBytes = 16 * 1024;

// Returns an empty string on success, else the system's description of the error.
QString write(const QString& path, const QList<EnergyLine>& lines);

struct ReadResult {
    QList<EnergyLine> lines;
    QList<int> lineNumbers; // the file line of each list line, from 1
    QString error;          // the system's description, or why the file was refused
};

// Blank lines are skipped; more than 24 activities, or a file beyond 16 kB, are refused.
ReadResult read(const QString& path);
ReadResult parse(QByteArrayView bytes);

// Why the lines read cannot be a day, "ligne N : …": each must be an activity of the table for a
// whole number of hours from 1 to 24 and a whole number of kilocalories, 24 hours at most in all.
// Empty when they can.
QString dayProblem(const ReadResult& file, const ActivityTable& activities);

} // namespace EnergyListFile
