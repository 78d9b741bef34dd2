// The 61 nutrient components the program knows, numbered 1 to 61 in the order of the food files'
// header, with their unit and the top of the range the condition search proposes.
#pragma once

#include <QString>
#include <QStringList>

namespace ComponentCatalogue {

inline constexpr int kComponentCount = 61;
inline constexpr int kFieldCount = 4 + kComponentCount; // four name fields, then the components

// k from 1 to 61; any other index reads as empty (0 for the maximum).
QString componentName(int k);
QString componentUnit(int k);
double componentMaximum(int k);

// The 65 header names of the complete table, independent of the loaded file.
const QStringList& fieldNames();

// How the component lists caption component k: its header name then " (col k)".
QString componentCaption(const QString& headerName, int k);

} // namespace ComponentCatalogue
