// The number and display rules shared by every list, file and label: the decimal point is
// always ".", whatever the user's locale.
#pragma once

#include <QString>

#include <algorithm>
#include <array>

namespace TextRules {

// The powers of ten a double holds exactly, for numbers worked out from their decimal digits.
inline constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Those a quint64 holds, for the digits of a whole number.
inline constexpr std::array<quint64, 20> kWholePowersOfTen = [] {
    std::array<quint64, 20> powers{};
    quint64 power = 1;
    for (quint64& each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();

// Value of the decimal number a text starts with (blanks inside it are skipped, "E" or "D"
// exponents accepted); 0 when the text starts with no number.
double leadingNumber(QStringView text);

// A computed number with at most 15 significant digits: 0.048, 450, 2E-06, 1.5E+16; "-" for
// infinity and NaN, as for the other number rules.
QString numberText(double value);
// The value numberText(value) reads back as: the number kept at 15 significant digits, 0 for
// infinity and NaN. What a computed number is worth once written.
double atTextDigits(double value);

// A number through a digit pattern such as "0#.#0": 5.5 gives "05.50", 0.5 through "####.#0"
// gives ".50". Halves are rounded away from zero after writing the number with 15 digits.
QString formatWithPattern(double value, QStringView pattern);
// A digit pattern worked out once, for the many numbers written through the same one (a column of
// the food table): its texts are formatWithPattern's.
class DigitPattern {
public:
    // What a pattern asks for, read in one pass.
    struct Shape {
        bool hasPoint = false;
        int minIntegerDigits = 0; // positions from the leftmost "0" before the point
        int decimals = 0;         // positions after the point
        int requiredDecimals = 0; // positions up to the rightmost "0" after the point
    };

    // Patterns of the program have a handful of positions; more are not honoured, which keeps
    // every text below a few hundred characters.
    static constexpr int kMostPositions = 30;
    // The most characters a text through a pattern takes.
    static constexpr int kLongestText = 420;

    // Worked out by the compiler where the pattern is known then, as a table's columns are.
    constexpr explicit DigitPattern(QStringView pattern = u"0")
        : m_shape(shapeOf(pattern))
    {}
    static constexpr Shape shapeOf(QStringView pattern)
    {
        Shape shape;
        int integerPositions = 0;
        int firstZero = -1;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar ch = pattern[i];
            if (ch == u'.') {
                shape.hasPoint = true;
            } else if (shape.hasPoint) {
                ++shape.decimals;
                if (ch == u'0')
                    shape.requiredDecimals = shape.decimals;
            } else {
                if (ch == u'0' && firstZero < 0)
                    firstZero = integerPositions;
                ++integerPositions;
            }
        }
        shape.minIntegerDigits = std::min(firstZero < 0 ? 0 : integerPositions - firstZero, kMostPositions);
        shape.decimals = std::min(shape.decimals, kMostPositions);
        shape.requiredDecimals = std::min(shape.requiredDecimals, kMostPositions);
        return shape;
    }

    QString text(double value) const;
    // Writes the text's bytes (ASCII) at `out`, which has room for kLongestText; gives their end.
    char* write(char* out, double value) const;
    // The same for a number given as a whole count of the pattern's last decimal place (1250 for
    // 12.5 through "0#.#0"), as a table keeps its numbers: no double to take apart.
    char* writeUnits(char* out, quint64 units) const;
    // The places after the point the pattern writes.
    int decimals() const { return m_shape.decimals; }

private:
    Shape m_shape;
};
// The same for a number written as text; a text that is not a number comes back unchanged.
QString formatWithPattern(QStringView text, QStringView pattern);

// How the analyses (bilan, comparison, best sources) write a computed value: `digits` significant
// digits, the integer part always whole, halves away from zero, no trailing zeros and never
// binary noise: 344.458 gives 344, 59.63 gives 59.6, 0.005523 gives 0.00552 with three digits.
QString significantText(double value, int digits);
// Three digits for what a person reads (windows, PDF, CSV), six for the command line's output,
// which programs read.
inline constexpr int kShownDigits = 3;
inline constexpr int kDataDigits = 6;
inline QString shownNumber(double value)
{
    return significantText(value, kShownDigits);
}
inline QString dataNumber(double value)
{
    return significantText(value, kDataDigits);
}

// Whether the whole text, blanks around it aside, is a decimal number ("384", " 0.5", "1E-6").
bool isNumber(QStringView text);

// How a list shows a stored cell: E-notation values become "<0.000…" texts, others are unchanged,
// as are exponents beyond 40 places, which no composition value has.
QString displayValue(const QString& cell);
// Whether a stored cell shows as it is stored: any cell without an E-notation exponent.
bool isShownAsStored(QStringView cell);

} // namespace TextRules
