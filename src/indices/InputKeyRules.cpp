#include "indices/InputKeyRules.h"

#include "foodbase/TextRules.h"

namespace InputKeyRules {

namespace {

const QString kNameCharacters = u"0123456789abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ(-)\b\r"_qs;

std::optional<QString> clamped(const QString& shown, int lowest, int highest)
{
    const double value = TextRules::leadingNumber(shown);
    if (value > highest)
        return QString::number(highest);
    if (value < lowest)
        return QString::number(lowest);
    return std::nullopt;
}

} // namespace

bool isDigit(QStringView typed)
{
    return typed.size() == 1 && typed.front() >= u'0' && typed.front() <= u'9';
}

bool isSexLetter(QStringView typed)
{
    return typed.size() == 1 && QStringView(u"HFhf").contains(typed.front());
}

bool isNameCharacter(QStringView typed)
{
    return typed.size() == 1 && kNameCharacters.contains(typed.front());
}

std::optional<QString> clampedWeight(const QString& shown)
{
    return clamped(shown, 30, 250);
}

std::optional<QString> clampedAge(const QString& shown)
{
    return clamped(shown, 16, 120);
}

} // namespace InputKeyRules
