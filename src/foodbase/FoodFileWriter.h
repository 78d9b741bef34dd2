// Writes food files that FoodFileReader reads back: a header line of field names, then one line
// per food, each cell followed by ";", the line by a TAB and CR LF, in Windows-1252. Restricted
// and diet bases are saved through it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

class FoodTable;

namespace FoodFileWriter {

// The bytes of a food file with these field names and rows; a row shorter than the header ends
// with empty cells.
QByteArray bytes(const QStringList& header, const QList<QStringList>& rows);
// The bytes of a whole table, its header row included.
QByteArray bytes(const FoodTable& table);

// Writes through a temporary file, so a failed save leaves the previous file whole. Returns an
// empty string on success, else the system's description of the error.
QString write(const QString& path, const QStringList& header, const QList<QStringList>& rows);
QString write(const QString& path, const FoodTable& table);

} // namespace FoodFileWriter
