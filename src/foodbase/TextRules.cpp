#include "foodbase/TextRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace TextRules {

namespace {

// What a number rule writes for a value that is not a finite number (an overflowed total, a
// NaN): the table's own mark for a missing value, never the digits routine's "inf" or "nan".
const QString kNotFinite = u"-"_qs;

// A composition value's E-notation exponent stays within a few dozen places; beyond that, or in a
// cell longer than a value can be, the display rule shows the cell as stored.
constexpr double kLargestShownExponent = 40;
constexpr qsizetype kLongestShownCell = 40;

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n';
}

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// Where "E-" or "e-" starts in the text, or -1. Searched by hand: Qt's case-insensitive search
// cost more than the rest of a listed row put together.
qsizetype exponentMarkPosition(QStringView text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if ((text[i] == u'E' || text[i] == u'e') && text[i + 1] == u'-')
            return i;
    }
    return -1;
}

// A number as at most 15 significant digits: value = 0.d1d2…dn × 10^(exponent + 1).
struct SignificantDigits {
    std::array<char, 15> digits{};
    int count = 0; // 0 for zero
    int exponent = 0;
    bool negative = false;
};

SignificantDigits digitsOf(double value)
{
    SignificantDigits d;
    d.negative = value < 0;
    if (value == 0)
        return d;
    // "d.ddddddddddddddde±xx"
    char scientific[32];
    const auto written =
        std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value), std::chars_format::scientific, 14);
    d.digits[0] = scientific[0];
    std::copy_n(scientific + 2, 14, d.digits.begin() + 1);
    d.count = 15;
    std::from_chars(scientific + 17 + (scientific[17] == '+'), written.ptr, d.exponent);
    return d;
}

// The digits of a plain decimal text ("384", "0.043") without going through a double, which
// gives the same digits whenever the text has at most 15 significant digits.
std::optional<SignificantDigits> digitsOfPlainText(QStringView text)
{
    SignificantDigits d;
    int integerDigits = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (QChar ch : text) {
        if (ch == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!isDigit(ch))
            return std::nullopt;
        seenDigit = true;
        if (d.count == 0 && ch == u'0') {
            if (seenPoint)
                --integerDigits; // zeros between the point and the first significant digit
            continue;
        }
        if (d.count == int(d.digits.size()))
            return std::nullopt;
        d.digits[d.count++] = char(ch.unicode());
        if (!seenPoint)
            ++integerDigits;
    }
    if (!seenDigit)
        return std::nullopt;
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    d.exponent = d.count == 0 ? 0 : integerDigits - 1;
    return d;
}

// The digits rounded to `decimals` places (halves away from zero): the integer part's digits,
// then exactly `decimals` decimals.
struct Rounded {
    std::array<char, 400> digits; // enough for the largest double's integer part
    int length = 0;
    int integerDigits = 0;
};

Rounded roundToDecimals(const SignificantDigits& d, int decimals)
{
    Rounded r;
    int integerDigits = d.exponent + 1;
    const int keep = d.count == 0 ? -1 : integerDigits + decimals;
    if (keep < 0) {
        std::fill_n(r.digits.begin(), decimals, '0');
        r.length = decimals;
        return r;
    }
    // Room for a carry in front and for the zeros of a number below 1.
    char* out = r.digits.data() + 1 + std::max(-integerDigits, 0);
    for (int i = 0; i < keep; ++i)
        out[i] = i < d.count ? d.digits[i] : '0';
    int length = keep;
    if (keep < d.count && d.digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && out[i] == '9')
            out[i--] = '0';
        if (i >= 0) {
            ++out[i];
        } else {
            *--out = '1';
            ++length;
            ++integerDigits;
        }
    }
    if (integerDigits < 0) {
        const int zeros = -integerDigits;
        out -= zeros;
        std::fill_n(out, zeros, '0');
        length += zeros;
        integerDigits = 0;
    }
    std::copy_n(out, length, r.digits.begin());
    r.length = length;
    r.integerDigits = integerDigits;
    return r;
}

using PatternShape = DigitPattern::Shape;

// The integer n, below 10^15, of which |value| is the double nearest to n / 10^decimals, as the
// numbers read from a food file are; nullopt for any other value. Any decimal of at most 15
// significant digits reads back from its nearest double with 15 digits, so n's digits are those
// the general way writes, and rounding them to `decimals` places changes none.
std::optional<quint64> scaledInteger(double value, int decimals)
{
    if (decimals >= int(kPowersOfTen.size()))
        return std::nullopt;
    const double magnitude = std::fabs(value);
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < kPowersOfTen.back()))
        return std::nullopt;
    const auto n = quint64(scaled + 0.5);
    if (double(n) / kPowersOfTen[decimals] != magnitude)
        return std::nullopt;
    return n;
}

// n / 10^decimals as rounded digits, for a value scaledInteger took.
Rounded roundedOfScaled(quint64 n, int decimals)
{
    Rounded r;
    char written[20];
    const int length = int(std::to_chars(written, written + sizeof written, n).ptr - written);
    const int zeros = std::max(decimals - length, 0);
    std::fill_n(r.digits.begin(), zeros, '0');
    std::copy_n(written, length, r.digits.begin() + zeros);
    r.length = zeros + length;
    r.integerDigits = r.length - decimals;
    return r;
}

// The largest text a pattern writes: a sign, the largest double's integer part, a point and the
// most decimals.
constexpr int kLongestPatternText = DigitPattern::kLongestText;

// Writes the text of `rounded` through `shape` at `out`; gives its end.
char* writeRounded(char* out, const Rounded& rounded, const PatternShape& shape, bool negative)
{
    const int minIntegerDigits = shape.minIntegerDigits;
    const int decimals = shape.decimals;
    const int requiredDecimals = shape.requiredDecimals;

    const char* integerDigits = rounded.digits.data();
    int integerLength = rounded.integerDigits;
    while (integerLength > 0 && *integerDigits == '0') {
        ++integerDigits;
        --integerLength;
    }
    const char* decimalDigits = rounded.digits.data() + rounded.integerDigits;
    int decimalLength = decimals;
    while (decimalLength > requiredDecimals && decimalDigits[decimalLength - 1] == '0')
        --decimalLength;

    if (negative)
        *out++ = '-';
    out = std::fill_n(out, std::max(minIntegerDigits - integerLength, 0), '0');
    out = std::copy_n(integerDigits, integerLength, out);
    if (shape.hasPoint) {
        *out++ = '.';
        out = std::copy_n(decimalDigits, decimalLength, out);
    }
    return out;
}

// The digits of a finite value rounded to the shape's decimals.
Rounded roundedFor(double value, const PatternShape& shape)
{
    // Most values, those of the food table first, skip writing their digits in scientific form.
    if (const std::optional<quint64> n = scaledInteger(value, shape.decimals))
        return roundedOfScaled(*n, shape.decimals);
    return roundToDecimals(digitsOf(value), shape.decimals);
}

QString formatRounded(const Rounded& rounded, const PatternShape& shape, bool negative)
{
    std::array<char, kLongestPatternText> text;
    const char* end = writeRounded(text.data(), rounded, shape, negative);
    return QString::fromLatin1(text.data(), end - text.data());
}

QString formatDigits(const SignificantDigits& d, const PatternShape& shape)
{
    return formatRounded(roundToDecimals(d, shape.decimals), shape, d.negative);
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
    if (!std::isfinite(value))
        return kNotFinite;
    if (value == 0)
        return QStringLiteral("0");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    return text.replace(u'e', u'E');
}

double atTextDigits(double value)
{
    if (!std::isfinite(value))
        return 0;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    double read = 0;
    std::from_chars(buffer, written.ptr, read);
    return read;
}

bool isNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digitsFrom = [&](qsizetype start) {
        while (i < n && isDigit(text[i]))
            ++i;
        return i - start;
    };
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = digitsFrom(i);
    if (i < n && text[i] == u'.') {
        ++i;
        digits += digitsFrom(i);
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (digitsFrom(i) == 0)
            return false;
    }
    return i == n;
}

QString formatWithPattern(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return kNotFinite;
    return DigitPattern(pattern).text(value);
}

QString DigitPattern::text(double value) const
{
    if (!std::isfinite(value))
        return kNotFinite;
    return formatRounded(roundedFor(value, m_shape), m_shape, value < 0);
}

char* DigitPattern::write(char* out, double value) const
{
    if (!std::isfinite(value)) {
        *out++ = '-';
        return out;
    }
    const std::optional<quint64> n = scaledInteger(value, m_shape.decimals);
    if (!n)
        return writeRounded(out, roundedFor(value, m_shape), m_shape, value < 0);
    if (value < 0)
        *out++ = '-';
    return writeUnits(out, *n);
}

namespace {

// The digits of every number below a hundred: a number written two digits at a time waits for
// half as many divisions, one after the other, which writing a table's numbers mostly is.
constexpr auto kDigitPairs = [] {
    std::array<std::array<char, 2>, 100> pairs{};
    for (int n = 0; n < 100; ++n)
        pairs[n] = {char('0' + n / 10), char('0' + n % 10)};
    return pairs;
}();

// Writes the last `count` digits of `value` so that they end at `end`; gives the digits left.
quint64 writeLastDigits(char* end, quint64 value, int count)
{
    for (; count >= 2; count -= 2) {
        const std::array<char, 2>& pair = kDigitPairs[value % 100];
        value /= 100;
        end -= 2;
        end[0] = pair[0];
        end[1] = pair[1];
    }
    if (count == 1) {
        *--end = char('0' + value % 10);
        value /= 10;
    }
    return value;
}

} // namespace

char* DigitPattern::writeUnits(char* out, quint64 units) const
{
    // Taken out of the shape first: a write through `out` could change it, for all the compiler
    // knows, so that each use would read it again.
    const Shape shape = m_shape;
    // The rightmost zeros the pattern does not ask for are dropped: `units` then counts the last
    // place written.
    int decimalLength = shape.decimals;
    while (decimalLength > shape.requiredDecimals && units % 10 == 0) {
        units /= 10;
        --decimalLength;
    }
    // The integer part without its leading zeros, padded to the pattern's with zeros: 0 has no
    // digit of its own.
    int integerLength = shape.minIntegerDigits;
    while (integerLength + decimalLength < int(kWholePowersOfTen.size()) &&
           units >= kWholePowersOfTen[integerLength + decimalLength])
        ++integerLength;

    // Written from the last place.
    char* const integerEnd = out + integerLength;
    char* const end = shape.hasPoint ? integerEnd + 1 + decimalLength : integerEnd;
    const quint64 integerPart = writeLastDigits(end, units, decimalLength);
    if (shape.hasPoint)
        *integerEnd = '.';
    writeLastDigits(integerEnd, integerPart, integerLength);
    return end;
}

QString significantText(double value, int digits)
{
    if (!std::isfinite(value))
        return kNotFinite;
    if (value == 0)
        return QStringLiteral("0");
    // The exponent of the first significant digit as the number is written with 15 digits, so
    // that 0.001 counts as 10^-3 whatever its double holds.
    const SignificantDigits d = digitsOf(value);
    PatternShape shape;
    shape.minIntegerDigits = 1;
    shape.decimals = std::clamp(digits - 1 - d.exponent, 0, DigitPattern::kMostPositions);
    shape.hasPoint = shape.decimals > 0;
    QString text = formatDigits(d, shape);
    // Decimals that round to zeros leave their point behind: 99.96 with three digits is "100".
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString formatWithPattern(QStringView text, QStringView pattern)
{
    if (const auto digits = digitsOfPlainText(text))
        return formatDigits(*digits, DigitPattern::shapeOf(pattern));
    return isNumber(text) ? formatWithPattern(leadingNumber(text), pattern) : text.toString();
}

bool isShownAsStored(QStringView cell)
{
    return exponentMarkPosition(cell) < 0;
}

QString displayValue(const QString& cell)
{
    const qsizetype ePos = exponentMarkPosition(cell);
    if (ePos < 0)
        return cell;

    if (cell.size() > kLongestShownCell)
        return cell;
    const double exponent = leadingNumber(QStringView(cell).mid(ePos + 2));
    if (!(std::fabs(exponent) <= kLargestShownExponent))
        return cell;

    QString mantissa = cell.left(ePos);
    mantissa.remove(u'.').remove(u'<');
    mantissa = mantissa.trimmed();
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    return u"<0."_qs + QString(std::max(int(exponent) - 1, 0), u'0') + mantissa;
}

} // namespace TextRules
