// The diet types the program ships, each with the nutrient rule its restricted food base follows,
// and the test of one food against a rule.
#pragma once

#include <QList>
#include <QString>

class FoodTable;

struct NutrientLimit {
    enum class Bound { AtMost, AtLeast };

    int component; // 1 to 61, in the order of the food files' header
    Bound bound;
    double threshold; // in the component's unit, per 100 g
};

struct DietType {
    QString name;                // the selector's entry, and the name of its sheet and of its base
    QString sheetResource;       // the advice sheet carried inside the program
    QList<NutrientLimit> limits; // every one must hold; none for the complete table
};

namespace DietRules {

// The complete table first, then the ten diet types, then the sheet-only entry of the
// restriction base the user makes from a condition search.
const QList<DietType>& shippedTypes();

// The diet types whose foods the program selects itself (every shipped type but the complete
// table and the user's restriction base).
QList<DietType> restrictedTypes();

// Whether the food in `row` meets the limit. A component whose value is unknown ("-" or empty)
// never does: a restricted base keeps only foods known to fit. "traces" counts as 0, "< x" as
// any value below x, E-notation values as the tiny numbers they are.
bool meets(const FoodTable& table, int row, const NutrientLimit& limit);
bool meetsAll(const FoodTable& table, int row, const QList<NutrientLimit>& limits);

// The rule in words, e.g. "Sodium (mg/100g) ≤ 120".
QString describe(const QList<NutrientLimit>& limits);

} // namespace DietRules
