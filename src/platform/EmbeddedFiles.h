// The files carried inside the program and writing them out next to it.
#pragma once

#include <QString>

namespace EmbeddedFiles {

inline const QString kFoodTable = u":/food/Table_Ciqual_2016.txt"_qs;
inline const QString kManifest = u":/Calorama.EXE.manifest"_qs;
inline const QString kFoundSound = u":/sounds/found.wav"_qs;
inline const QString kNotFoundSound = u":/sounds/notfound.wav"_qs;

// Writes the resource byte for byte to `target`; returns the system's description of a failure,
// or an empty string.
QString extract(const QString& resource, const QString& target);

} // namespace EmbeddedFiles
