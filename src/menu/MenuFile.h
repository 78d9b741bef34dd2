// The ".men" menu file: one record per row of the menu, the totals row last, each cell followed by
// ";" and the record by a TAB and CR LF, in Windows-1252. It stores the displayed texts, so a menu
// reopens the same whatever food table is loaded.
#pragma once

#include <QList>
#include <QStringList>

namespace MenuFile {

// Writes through a temporary file, so a failed save leaves the previous file whole. Returns an
// empty string on success, else the system's description of the error.
QString write(const QString& path, const QList<QStringList>& rows);

struct ReadResult {
    QList<QStringList> rows; // the rows read, also those before a read error
    QString error;           // the system's description, empty when the whole file was read
};

// Each record gives the fields before its last ";", at most the menu's 64; what follows the last
// ";" (the TAB) is ignored, and a line with no ";" holds no row.
ReadResult read(const QString& path);

} // namespace MenuFile
