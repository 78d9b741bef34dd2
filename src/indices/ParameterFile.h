// The ".par" file of a body profile: one line "height;weight;age;sex code;" and a TAB.
#pragma once

#include "indices/BodyProfile.h"

#include <QByteArrayView>

namespace ParameterFile {

// Returns an empty string on success, else the system's description of the error.
QString write(const QString& path, const BodyProfile& profile);

struct ReadResult {
    QStringList fields; // the first four fields of the file
    QString error;
};

// A profile takes one line of a few bytes; a file past these bounds is refused.
inline constexpr qint64 kMaxBytes = 1024;
inline constexpr int kMaxLines = 8;

ReadResult read(const QString& path);
ReadResult parse(QByteArrayView bytes);

// Selects the file's height, weight, age and sex in turn, as the window's lists would: the first
// field that is not an entry of its list stops there and gives the description of the error,
// leaving the later inputs unchanged.
QString apply(const QStringList& fields, BodyProfile& profile);

} // namespace ParameterFile
