#include "foodbase/TextRules.h"

#include <charconv>
#include <cmath>
#include <string>

namespace TextRules {

namespace {

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n';
}

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// The 15 significant digits of |value| and the decimal exponent of the first one.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const auto ePos = text.find('e');
    Digits d;
    d.digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    d.exponent = std::stoi(text.substr(ePos + 1));
    return d;
}

// Digits of |value| rounded to `decimals` places (half away from zero), with the count of
// integer digits: the number reads integerDigits digits, then the decimals.
struct Rounded {
    std::string digits;
    int integerDigits = 0;
};

Rounded roundToDecimals(double value, int decimals)
{
    if (value == 0)
        return {std::string(decimals, '0'), 0};
    const Digits d = significantDigits(value);
    int integerDigits = d.exponent + 1;
    const int keep = integerDigits + decimals;
    if (keep < 0)
        return {std::string(decimals, '0'), 0};

    std::string kept = d.digits.substr(0, std::min<std::size_t>(keep, d.digits.size()));
    kept.resize(keep, '0');
    const bool roundUp = keep < int(d.digits.size()) && d.digits[keep] >= '5';
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            ++integerDigits;
        }
    }
    // Small numbers: put back the zeros between the point and the first kept digit.
    if (integerDigits < 0) {
        kept.insert(0, std::size_t(-integerDigits), '0');
        integerDigits = 0;
    }
    return {kept, integerDigits};
}

} // namespace

double leadingNumber(QStringView text)
{
    std::string number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    auto takeDigits = [&] {
        bool any = false;
        for (skipBlanks(); i < n && isDigit(text[i]); skipBlanks()) {
            number += char(text[i++].unicode());
            any = true;
        }
        return any;
    };

    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    bool mantissa = takeDigits();
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        mantissa = takeDigits() || mantissa;
    }
    if (!mantissa)
        return 0;

    if (i < n && (text[i].toUpper() == u'E' || text[i].toUpper() == u'D')) {
        std::string exponent = "e";
        ++i;
        skipBlanks();
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            exponent += char(text[i++].unicode());
        const std::size_t before = number.size();
        number += exponent;
        if (!takeDigits())
            number.resize(before);
    }

    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    return text.replace(u'e', u'E');
}

QString formatWithPattern(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView integerPart = point < 0 ? pattern : pattern.left(point);
    const QStringView decimalPart = point < 0 ? QStringView() : pattern.mid(point + 1);

    const qsizetype firstZero = integerPart.indexOf(u'0');
    const int minIntegerDigits = firstZero < 0 ? 0 : int(integerPart.size() - firstZero);
    const int decimals = int(decimalPart.size());
    const int requiredDecimals = int(decimalPart.lastIndexOf(u'0') + 1);

    const Rounded rounded = roundToDecimals(value, decimals);
    std::string integerDigits = rounded.digits.substr(0, rounded.integerDigits);
    std::string decimalDigits = rounded.digits.substr(rounded.integerDigits);

    const auto firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? std::string() : integerDigits.substr(firstNonZero);
    if (int(integerDigits.size()) < minIntegerDigits)
        integerDigits.insert(0, minIntegerDigits - integerDigits.size(), '0');
    while (int(decimalDigits.size()) > requiredDecimals && decimalDigits.back() == '0')
        decimalDigits.pop_back();

    std::string text = value < 0 ? "-" : "";
    text += integerDigits;
    if (point >= 0)
        text += '.' + decimalDigits;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString displayValue(const QString& cell)
{
    const qsizetype ePos = cell.indexOf(u"E-", 0, Qt::CaseInsensitive);
    if (ePos < 0)
        return cell;

    QString mantissa = cell.left(ePos);
    mantissa.remove(u'.').remove(u'<');
    mantissa = mantissa.trimmed();
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    const int exponent = int(leadingNumber(QStringView(cell).mid(ePos + 2)));
    return u"<0."_qs + QString(std::max(exponent - 1, 0), u'0') + mantissa;
}

} // namespace TextRules
