#include "multisearch/RangeCutPoints.h"

#include "foodbase/TextRules.h"

#include <cmath>

namespace {

const QString kZero = u"00.00"_qs;
constexpr QStringView kSmallPattern = u"0#.#0";

QString wholePart(double value)
{
    return TextRules::numberText(std::floor(value));
}

} // namespace

RangeCutPoints RangeCutPoints::of(double maximum)
{
    RangeCutPoints points;
    if (maximum < 3) {
        points.v1 = TextRules::formatWithPattern(maximum / 3, kSmallPattern);
        // Twice the rounded third, so that the middle third starts exactly where the lower one ends.
        points.v2 = TextRules::formatWithPattern(2 * TextRules::leadingNumber(points.v1), kSmallPattern);
    } else {
        const double third = std::floor(maximum / 3);
        points.v1 = TextRules::numberText(third);
        points.v2 = TextRules::numberText(2 * third);
    }
    points.half = wholePart(maximum / 2);
    points.maximum = TextRules::numberText(maximum);
    return points;
}

QString RangeCutPoints::rangeText(int range) const
{
    auto text = [](const QString& low, const QString& high) {
        return u"de (=> "_qs + low + u") à (<= "_qs + high + u')';
    };
    switch (range) {
    case 1:
        return text(kZero, v1);
    case 2:
        return text(v1, v2);
    case 3:
        return text(v2, maximum);
    case 4:
        return text(kZero, half);
    case 5:
        return text(half, maximum);
    default:
        return {};
    }
}
