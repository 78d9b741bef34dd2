// Which typed characters the indices window's inputs accept, and the clamps of the weight and age
// lists, which look at the entry shown before the key.
#pragma once

#include <QString>
#include <optional>

namespace InputKeyRules {

// Height, weight and age take digits only.
bool isDigit(QStringView typed);
// The sex list takes the first letters of its entries.
bool isSexLetter(QStringView typed);
// The parameter name box: plain letters, digits, blank, "(", "-", ")", Backspace and Enter.
bool isNameCharacter(QStringView typed);

// The entry a key brings the weight list to first, or nothing when the shown weight is kept.
std::optional<QString> clampedWeight(const QString& shown);
std::optional<QString> clampedAge(const QString& shown);

} // namespace InputKeyRules
