// Reading and writing the program's text files: Windows-1252 bytes, CR LF line ends, and saves
// that never leave a half-written file behind.
#pragma once

#include <QString>
#include <QStringList>

namespace TextFile {

inline constexpr QStringView kLineEnd = u"\r\n";

struct ReadResult {
    bool ok = false;
    QString text;
    QString error; // the system's description when !ok
};

ReadResult read(const QString& path);

// Splits text into lines at LF, dropping one CR before each LF; a last piece that is empty (the
// text ended with a line end) is not a line.
QStringList splitLines(const QString& text);

// Writes the text as Windows-1252 through a temporary file renamed over `path`, so the previous
// file survives any failure. Returns an empty string on success, else the system's description.
QString writeAtomically(const QString& path, QStringView text);

} // namespace TextFile
