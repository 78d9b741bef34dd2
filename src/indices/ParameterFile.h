// The ".par" file of a body profile: one line "height;weight;age;sex code;" and a TAB.
#pragma once

#include "indices/BodyProfile.h"

namespace ParameterFile {

// Returns an empty string on success, else the system's description of the error.
QString write(const QString& path, const BodyProfile& profile);

struct ReadResult {
    QStringList fields; // the first four fields of the file
    QString error;
};

ReadResult read(const QString& path);

// Selects the file's height, weight, age and sex in turn, as the window's lists would: the first
// field that is not an entry of its list stops there and gives the description of the error,
// leaving the later inputs unchanged.
QString apply(const QStringList& fields, BodyProfile& profile);

} // namespace ParameterFile
