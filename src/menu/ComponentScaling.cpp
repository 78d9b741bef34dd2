#include "menu/ComponentScaling.h"

#include "foodbase/TextRules.h"

namespace ComponentScaling {

namespace {

// "<" texts longer than this (the written-out E-notation limits) are too small to matter and stay.
constexpr qsizetype kLongestScaledLimit = 18;

bool isKeptMarker(const QString& text)
{
    return text == u"-" || text == u"traces";
}

// The value of the text after the "<" of a detection limit.
double limitValue(const QString& text)
{
    return TextRules::leadingNumber(QStringView(text).mid(1));
}

// A quotient written with 15 significant digits and read back, as the scaled values always were.
double atFifteenDigits(double value)
{
    return TextRules::leadingNumber(TextRules::numberText(value));
}

} // namespace

QString scaleComponentText(const QString& per100g, double grams)
{
    if (isKeptMarker(per100g))
        return per100g;
    if (per100g.startsWith(u'<')) {
        if (per100g.size() > kLongestScaledLimit)
            return per100g;
        return u'<' + TextRules::numberText(grams * limitValue(per100g) / 100);
    }
    return TextRules::numberText(atFifteenDigits(TextRules::leadingNumber(per100g) / 100) * grams);
}

QString rescaleComponentText(const QString& text, double oldGrams, double newGrams)
{
    if (oldGrams == 0 || isKeptMarker(text))
        return text;
    if (text.startsWith(u'<')) {
        if (text.size() > kLongestScaledLimit)
            return text;
        return u'<' + TextRules::numberText(newGrams * limitValue(text) / oldGrams);
    }
    return TextRules::numberText(atFifteenDigits(TextRules::leadingNumber(text) / oldGrams) * newGrams);
}

} // namespace ComponentScaling
