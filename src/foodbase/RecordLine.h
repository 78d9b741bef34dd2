// The line format of the files the program writes record by record (menus, parameter and activity
// lists, food bases): every field followed by ";", then a TAB before the line end. Readers ignore
// what follows the last ";".
#pragma once

#include <QString>
#include <QStringList>

namespace RecordLine {

QString write(const QStringList& fields);

// The fields of a line: everything before each ";", none when the line has no ";".
QStringList fields(const QString& line);
// The same, keeping only the first `maxFields`, so a line of nothing but ";" costs no more.
QStringList fields(QStringView line, int maxFields);

} // namespace RecordLine
