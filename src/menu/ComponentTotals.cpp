#include "menu/ComponentTotals.h"

#include "foodbase/ComponentValue.h"
#include "menu/MenuLines.h"

namespace ComponentTotals {

ComponentTotal total(const QList<QStringList>& foodLines, int k)
{
    ComponentTotal sum;
    double belowLimits = 0;
    for (const QStringList& line : foodLines) {
        const ComponentValue value = ComponentValue::fromCell(line.value(MenuLines::componentColumn(k)));
        ++sum.lines;
        if (!value.isKnown())
            continue;
        ++sum.known;
        sum.totalMin += value.lowerBound();
        belowLimits += value.upperBound().value_or(0) - value.lowerBound();
    }
    if (sum.isComplete())
        sum.totalMax = sum.totalMin + belowLimits;
    return sum;
}

QString numberText(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? u"0"_qs : text;
}

QString incompleteText(const ComponentTotal& total, const QString& unit)
{
    const int missing = total.lines - total.known;
    const QString foods = missing == 1 ? u"aliment sur %1 n'a"_qs : u"aliments sur %1 n'ont"_qs;
    return u"Au moins %1 %2 : %3 "_qs.arg(numberText(total.totalMin), unit).arg(missing) + foods.arg(total.lines) +
           u" pas de valeur"_qs;
}

} // namespace ComponentTotals
