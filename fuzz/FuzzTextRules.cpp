// Any text through the number and display rules: no crash, no undefined behaviour, and texts of
// bounded size made only of what a number is written with, never "inf" or "nan".
#include "FuzzCheck.h"

#include "foodbase/Cp1252.h"
#include "foodbase/FoodTable.h"
#include "foodbase/TextRules.h"

#include <cstring>

namespace {

bool isNumberRuleText(const QString& text)
{
    if (text == u"-")
        return true;
    for (QChar ch : text) {
        if (!(ch.isDigit() || ch == u'.' || ch == u'-' || ch == u'E' || ch == u'+'))
            return false;
    }
    return !text.isEmpty() && !text.contains(u"inf", Qt::CaseInsensitive) &&
           !text.contains(u"nan", Qt::CaseInsensitive);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first 8 bytes also serve as a double, with every bit pattern: infinities and NaNs too.
    double raw = 0;
    std::memcpy(&raw, data, std::min(size, sizeof raw));
    const QString text = Cp1252::decode(fuzzBytes(data, size));
    // The text up to the first "|" doubles as a pattern.
    const QString pattern = text.section(u'|', 0, 0).left(64);

    const double value = TextRules::leadingNumber(text);
    FUZZ_CHECK(isNumberRuleText(TextRules::numberText(value)));
    FUZZ_CHECK(isNumberRuleText(TextRules::numberText(raw)));
    TextRules::isNumber(text);

    for (const QString& shown :
         {TextRules::formatWithPattern(raw, pattern), TextRules::formatWithPattern(value, pattern),
          TextRules::formatWithPattern(raw, FoodTable::valuePattern(int(size % 70)))}) {
        FUZZ_CHECK(shown.size() <= 400);
        FUZZ_CHECK(shown.isEmpty() || isNumberRuleText(shown));
    }
    const QString formatted = TextRules::formatWithPattern(text, pattern);
    FUZZ_CHECK(formatted == text || formatted.size() <= 400);

    FUZZ_CHECK(TextRules::displayValue(text).size() <= text.size() + 48);
    FoodTable::storedComponent(text, int(size % 70));
    return 0;
}
