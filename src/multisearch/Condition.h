// One condition of a multi-condition search: a component and one of its five ranges, every field
// kept as text as the condition files hold it.
#pragma once

#include "multisearch/RangeCutPoints.h"

#include <QStringList>
#include <optional>

struct Condition {
    QString colonne; // the component number, "01" to "61"
    QString plage;   // the range number, "1" to "5"
    QString v1;      // ranges 1 to 3: end of the lower third; ranges 4 and 5: "0"
    QString v2;      // ranges 1 to 3: end of the middle third; ranges 4 and 5: the half point
    QString v3;      // the component's maximum
    QString tail;    // what followed the fifth ";" of its file line: kept, never shown nor written

    // The condition on component k (1 to 61) under range 1 to 5.
    static Condition of(int k, int range, const RangeCutPoints& points);
    // Component k as conditions name it: "01" to "61".
    static QString columnText(int k);

    // The component the condition names, or nothing when `colonne` is not 1 to 61.
    std::optional<int> component() const;

    struct Bounds {
        double low = 0;
        double high = 0;
    };
    // The inclusive bounds its range picks, or nothing when `plage` is not "1" to "5".
    std::optional<Bounds> bounds() const;

    // The five fields in file order.
    QStringList fields() const { return {colonne, plage, v1, v2, v3}; }

    bool operator==(const Condition& other) const = default;
};
