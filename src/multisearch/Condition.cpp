#include "multisearch/Condition.h"

#include "foodbase/ComponentCatalogue.h"
#include "foodbase/TextRules.h"

#include <cmath>

Condition Condition::of(int k, int range, const RangeCutPoints& points)
{
    const bool half = range == 4 || range == 5;
    return {columnText(k),
            QString::number(range),
            half ? u"0"_qs : points.v1,
            half ? points.half : points.v2,
            points.maximum,
            {}};
}

QString Condition::columnText(int k)
{
    return u"%1"_qs.arg(k, 2, 10, QLatin1Char('0'));
}

std::optional<int> Condition::component() const
{
    if (!TextRules::isNumber(colonne))
        return std::nullopt;
    const double value = TextRules::leadingNumber(colonne);
    if (value != std::floor(value) || value < 1 || value > ComponentCatalogue::kComponentCount)
        return std::nullopt;
    return int(value);
}

std::optional<Condition::Bounds> Condition::bounds() const
{
    const QString zero = u"00.00"_qs;
    auto pick = [](const QString& low, const QString& high) {
        return Bounds{TextRules::leadingNumber(low), TextRules::leadingNumber(high)};
    };
    if (plage == u"1")
        return pick(zero, v1);
    if (plage == u"2")
        return pick(v1, v2);
    if (plage == u"3" || plage == u"5")
        return pick(v2, v3);
    if (plage == u"4")
        return pick(zero, v2);
    return std::nullopt;
}
