// How a menu line's component texts follow its quantity: numbers are scaled, the markers "-" and
// "traces" are kept, and "<" texts (below a detection limit) scale their limit.
#pragma once

#include <QString>

namespace ComponentScaling {

// The per-100 g text of a component for `grams` grams: "0.032" for 150 g gives "0.048", "< 0.5"
// gives "<0.75".
QString scaleComponentText(const QString& per100g, double grams);

// A menu line's component text for `oldGrams` brought to `newGrams`; unchanged when `oldGrams` is 0.
QString rescaleComponentText(const QString& text, double oldGrams, double newGrams);

} // namespace ComponentScaling
