#include "foodbase/FoodTable.h"
#include "foodbase/TextRules.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

using namespace TextRules;

class TestTextRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void numberText_data();
    void numberText();
    void significantText_data();
    void significantText();
    void formatWithPattern_data();
    void formatWithPattern();
    void formatWithPatternWritesFifteenDigits();
    void formatTextWithPattern_data();
    void formatTextWithPattern();
    void displayValue_data();
    void displayValue();
};

void TestTextRules::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addRow("whole") << "150" << 150.0;
    QTest::addRow("dash") << "-" << 0.0;
    QTest::addRow("traces") << "traces" << 0.0;
    QTest::addRow("below limit") << "< 0.5" << 0.0;
    QTest::addRow("exponent") << "2E-06" << 0.000002;
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("padded") << "   384" << 384.0;
    QTest::addRow("blanks inside") << "1 2.5" << 12.5;
    QTest::addRow("sign") << "-3.5" << -3.5;
    QTest::addRow("stops at text") << "10000gr" << 10000.0;
    QTest::addRow("D exponent") << "1.5D2" << 150.0;
    QTest::addRow("E without digits") << "7E" << 7.0;
    QTest::addRow("comma stops") << "1,5" << 1.0;
    QTest::addRow("leading point") << ".25" << 0.25;
    QTest::addRow("zero-filled") << "05.50" << 5.5;
}

void TestTextRules::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(TextRules::leadingNumber(text), expected);
}

void TestTextRules::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::addRow("binary noise") << 0.048000000000000001 << "0.048";
    QTest::addRow("whole") << 450.0 << "450";
    QTest::addRow("small") << 0.000002 << "2E-06";
    QTest::addRow("large") << 1.5e16 << "1.5E+16";
    QTest::addRow("15 digits") << 123456789012345.0 << "123456789012345";
    QTest::addRow("product") << 0.032 * 1.5 << "0.048";
    QTest::addRow("negative") << -2.25 << "-2.25";
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("smallest plain") << 0.0001 << "0.0001";
    // An overflowed total or a NaN never prints "inf", "nan" or bytes beyond them.
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << "-";
    QTest::addRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-";
    QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "-";
    QTest::addRow("largest") << std::numeric_limits<double>::max() << "1.79769313486232E+308";
}

void TestTextRules::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(TextRules::numberText(value), expected);
}

void TestTextRules::significantText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::addRow("integer part kept whole") << 344.458 << 3 << "344";
    QTest::addRow("one decimal") << 59.63 << 3 << "59.6";
    QTest::addRow("small") << 0.005523 << 3 << "0.00552";
    QTest::addRow("trailing zeros dropped") << 0.0055 << 3 << "0.0055";
    QTest::addRow("larger than the digits") << 1658.5 << 3 << "1659";
    QTest::addRow("carry") << 99.96 << 3 << "100";
    QTest::addRow("carry below one") << 0.0099996 << 3 << "0.01";
    QTest::addRow("half away from zero") << 0.125 << 2 << "0.13";
    QTest::addRow("whole") << 150.0 << 3 << "150";
    QTest::addRow("zero") << 0.0 << 3 << "0";
    QTest::addRow("negative") << -2.345 << 3 << "-2.35";
    QTest::addRow("six digits") << 500.0 / 3 << 6 << "166.667";
    QTest::addRow("no binary noise") << 0.0055 << 6 << "0.0055";
    QTest::addRow("no binary noise in a sum") << 0.1 + 0.2 << 6 << "0.3";
    QTest::addRow("tiny") << 2.8e-15 << 6 << "0.0000000000000028";
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << 3 << "-";
}

void TestTextRules::significantText()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(TextRules::significantText(value, digits), text);
}

void TestTextRules::formatWithPattern_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::addRow("5.5") << 5.5 << "0#.#0"
                         << "05.50";
    QTest::addRow("0.22") << 0.22 << "0#.#0"
                          << "00.22";
    QTest::addRow("zero") << 0.0 << "0#.#0"
                          << "00.00";
    QTest::addRow("wider than pattern") << 123.456 << "0#.#0"
                                        << "123.46";
    QTest::addRow("four digits") << 7240.0 << "0###.#0"
                                 << "7240.00";
    QTest::addRow("no integer zero") << 0.5 << "####.#0"
                                     << ".50";
    QTest::addRow("half up") << 0.015 << "0#.#0"
                             << "00.02";
    QTest::addRow("half of smallest") << 0.005 << "0#.#0"
                                      << "00.01";
    QTest::addRow("9.4") << 9.4 << "0#.#0"
                         << "09.40";
    QTest::addRow("calcium") << 384.0 << "0###.#0"
                             << "0384.00";
    QTest::addRow("beta-carotene") << 133.0 << "0######.#0"
                                   << "0000133.00";
    QTest::addRow("beta-carotene max") << 5270000.0 << "0######.#0"
                                       << "5270000.00";
    QTest::addRow("hundred") << 100.0 << "0#.#0"
                             << "100.00";
    QTest::addRow("carry") << 9.995 << "0#.#0"
                           << "10.00";
    QTest::addRow("tiny") << 0.000002 << "0#.#0"
                          << "00.00";
    QTest::addRow("negative") << -1.5 << "0#.#0"
                              << "-01.50";
    QTest::addRow("optional decimal kept") << 1.25 << "0.0#"
                                           << "1.25";
    QTest::addRow("optional decimal dropped") << 1.2 << "0.0#"
                                              << "1.2";
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << "0#.#0"
                              << "-";
    QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "0#.#0"
                         << "-";
    QTest::addRow("sum of two 1e308") << 1e308 + 1e308 << "0#.#0"
                                      << "-";
    QTest::addRow("largest") << std::numeric_limits<double>::max() << "0#.#0"
                             << "179769313486232" + QString(294, u'0') + ".00";
    QTest::addRow("pattern beyond thirty places") << 0.5 << "0." + QString(100, u'0') << "0.5" + QString(29, u'0');
}

void TestTextRules::formatWithPattern()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(TextRules::formatWithPattern(value, pattern), expected);
    // The same digits when written straight into bytes, as the listings write them.
    std::array<char, TextRules::DigitPattern::kLongestText> bytes;
    const char* end = TextRules::DigitPattern(pattern).write(bytes.data(), value);
    QCOMPARE(QString::fromLatin1(bytes.data(), end - bytes.data()), expected);
}

namespace {

// What formatWithPattern promises, worked on text: the value written with 15 significant digits
// as a plain decimal, through the pattern, after a minus sign for a negative value. For values
// below 10^15, whose plain decimal keeps to 15 digits.
QString fifteenDigitsThroughPattern(double value, const QString& pattern)
{
    char scientific[32]; // "d.ddddddddddddddde±xx"
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value), std::chars_format::scientific, 14)
            .ptr;
    const char* mark = std::find(static_cast<const char*>(scientific), end, 'e');
    int exponent = 0;
    std::from_chars(mark + 1 + (mark[1] == '+'), end, exponent);
    QString text = QString::fromLatin1(scientific, 1) + QString::fromLatin1(scientific + 2, 14);
    if (exponent >= 0)
        text.insert(exponent + 1, u'.');
    else
        text = u"0."_qs + QString(-exponent - 1, u'0') + text;
    const QString formatted = TextRules::formatWithPattern(QStringView(text), pattern);
    return value < 0 ? u'-' + formatted : formatted;
}

} // namespace

void TestTextRules::formatWithPatternWritesFifteenDigits()
{
    // The table's patterns, and patterns of every shape around them.
    QStringList patterns = {u"0#.#0"_qs,
                            u"####.#0"_qs,
                            u"0.0#"_qs,
                            u"0"_qs,
                            u"#"_qs,
                            u"0."_qs,
                            u".00"_qs,
                            u"#.##"_qs,
                            u"00.000"_qs,
                            u"0.0000000"_qs,
                            u"0."_qs + QString(15, u'#'),
                            u"0."_qs + QString(16, u'0')};
    for (int column = 0; column < 70; ++column) {
        if (!patterns.contains(FoodTable::valuePattern(column)))
            patterns << FoodTable::valuePattern(column).toString();
    }
    // Integers n read as n / 10^k: halves, carries, zeros, the widest, and a spread of others.
    QList<quint64> integers = {0, 1, 4, 5, 9, 10, 15, 49, 50, 95, 99, 100, 125, 995, 999, 1005, 2675, 9995, 12345};
    integers << 999999 << 5270000 << 999999999 << 100000000000000 << 999999999999995 << 999999999999999;
    quint64 seed = 12345;
    for (int i = 0; i < 150; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        integers << (seed >> 11) % (quint64(1) << (i % 50 + 1));
    }
    QList<double> values = {
        1.005,     2.675,   0.125,  0.015, 0.005, 9.995, 1e-7, 2e-6, 1.5e-12, 123456789012.345, 99999999999999.9,
        0.1 + 0.2, 1.0 / 3, 2.0 / 3};
    for (const quint64 n : integers) {
        for (int k = 0; k <= 6; ++k) {
            const double value = double(n) / std::pow(10.0, k);
            if (value < 1e15)
                values << value << std::nextafter(value, 0.0) << std::nextafter(value, 1e15);
        }
    }
    std::array<char, TextRules::DigitPattern::kLongestText> bytes;
    for (const QString& pattern : patterns) {
        const TextRules::DigitPattern digitPattern(pattern);
        for (const double value : std::as_const(values)) {
            for (const double signedValue : {value, -value}) {
                const QString expected = fifteenDigitsThroughPattern(signedValue, pattern);
                const QString actual = TextRules::formatWithPattern(signedValue, pattern);
                // Written straight into bytes, most of them from the count of the last place.
                const char* end = digitPattern.write(bytes.data(), signedValue);
                const QString written = QString::fromLatin1(bytes.data(), end - bytes.data());
                if (actual != expected || written != expected) {
                    QFAIL(qPrintable(u"%1 through %2: %3 (written %4) instead of %5"_qs.arg(signedValue, 0, 'g', 17)
                                         .arg(pattern, actual, written, expected)));
                }
            }
        }
    }
}

void TestTextRules::formatTextWithPattern_data()
{
    // A number written as text gives what its value gives; any other text comes back unchanged.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("plain") << "384"
                           << "384.00";
    QTest::addRow("small") << "0.043"
                           << "00.04";
    QTest::addRow("half") << "0.015"
                          << "00.02";
    QTest::addRow("leading zeros") << "007.5"
                                   << "07.50";
    QTest::addRow("zero") << "0"
                          << "00.00";
    QTest::addRow("zero decimals") << "0.000"
                                   << "00.00";
    QTest::addRow("point only decimals") << ".5"
                                         << "00.50";
    QTest::addRow("more than 15 digits") << "1.23456789012345678"
                                         << "01.23";
    QTest::addRow("padded") << "   9.4"
                            << "09.40";
    QTest::addRow("exponent") << "2E-06"
                              << "00.00";
    QTest::addRow("word") << "abc"
                          << "abc";
    QTest::addRow("marker") << "< 0.5"
                            << "< 0.5";
    QTest::addRow("empty") << ""
                           << "";
}

void TestTextRules::formatTextWithPattern()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextRules::formatWithPattern(QStringView(text), u"0#.#0"), expected);
}

void TestTextRules::displayValue_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("expected");
    QTest::addRow("plain E") << "1.50E-06"
                             << "<0.0000015";
    QTest::addRow("below limit E") << "< 1E-6"
                                   << "<0.000001";
    QTest::addRow("below limit mantissa") << "< 8.3E-6"
                                          << "<0.0000083";
    QTest::addRow("fifteen") << "2.80E-15"
                             << "<0.0000000000000028";
    QTest::addRow("interior zero") << "1.05E-03"
                                   << "<0.00105";
    QTest::addRow("lower case") << "2.5e-1"
                                << "<0.25";
    QTest::addRow("traces") << "traces"
                            << "traces";
    QTest::addRow("dash") << "-"
                          << "-";
    QTest::addRow("below limit") << "< 0.5"
                                 << "< 0.5";
    QTest::addRow("stored number") << "00.22"
                                   << "00.22";
    // A 4 GB text and a double beyond any int, before the exponent was bounded.
    QTest::addRow("exponent of two billion") << "1E-2000000000"
                                             << "1E-2000000000";
    QTest::addRow("exponent beyond int") << "1E-99999999999"
                                         << "1E-99999999999";
    QTest::addRow("exponent of forty") << "1E-40"
                                       << "<0." + QString(39, u'0') + "1";
    QTest::addRow("exponent of forty-one") << "1E-41"
                                           << "1E-41";
    QTest::addRow("long cell") << QString(50, u'1') + "E-3" << QString(50, u'1') + "E-3";
}

void TestTextRules::displayValue()
{
    QFETCH(QString, cell);
    QFETCH(QString, expected);
    QCOMPARE(TextRules::displayValue(cell), expected);
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "TestTextRules.moc"
