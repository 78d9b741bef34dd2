/*
 * Checks by data tables which typed texts count as a digit, a sex letter or a name character, and
 * how a shown weight or age is pulled back to its limit. Each slot ending in _data fills the rows,
 * and the slot of the same base name then runs once per row. The rules take plain strings, so no
 * GUI application is started.
 */
#include "indices/InputKeyRules.h"

#include <QTest>

class TestInputKeyRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void characters_data();
    void characters();
    void clamps_data();
    void clamps();
};

void TestInputKeyRules::characters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("digit");
    QTest::addColumn<bool>("sex");
    QTest::addColumn<bool>("name");
    QTest::addRow("digit") << u"7"_qs << true << false << true;
    QTest::addRow("x") << u"x"_qs << false << false << true;
    QTest::addRow("H") << u"H"_qs << false << true << true;
    QTest::addRow("f") << u"f"_qs << false << true << true;
    QTest::addRow("accented letter") << u"é"_qs << false << false << false;
    QTest::addRow("colon") << u":"_qs << false << false << false;
    QTest::addRow("brackets and dash") << u"("_qs << false << false << true;
    // Backspace and Enter come as text as well, so the name rule has to let them through.
    QTest::addRow("backspace") << u"\b"_qs << false << false << true;
    QTest::addRow("enter") << u"\r"_qs << false << false << true;
    QTest::addRow("two characters") << u"12"_qs << false << false << false;
}

void TestInputKeyRules::characters()
{
    QFETCH(QString, typed);
    QTEST(InputKeyRules::isDigit(typed), "digit");
    QTEST(InputKeyRules::isSexLetter(typed), "sex");
    QTEST(InputKeyRules::isNameCharacter(typed), "name");
}

void TestInputKeyRules::clamps_data()
{
    QTest::addColumn<bool>("weight");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("clamped"); // empty: kept
    // Past the limit, the limit itself is returned: 280 gives 250, and age 12 gives 16. The limits
    // themselves are kept.
    QTest::addRow("weight 280") << true << u"280"_qs << u"250"_qs;
    QTest::addRow("weight 250") << true << u"250"_qs << QString();
    QTest::addRow("weight 30") << true << u"30"_qs << QString();
    QTest::addRow("age 12") << false << u"12"_qs << u"16"_qs;
    QTest::addRow("age 16") << false << u"16"_qs << QString();
    QTest::addRow("age 100") << false << u"100"_qs << QString();
}

void TestInputKeyRules::clamps()
{
    QFETCH(bool, weight);
    QFETCH(QString, shown);
    const std::optional<QString> clamped =
        weight ? InputKeyRules::clampedWeight(shown) : InputKeyRules::clampedAge(shown);
    // No value means the text is kept; value_or() turns that into the empty string those rows
    // expect.
    QTEST(clamped.value_or(QString()), "clamped");
}

QTEST_GUILESS_MAIN(TestInputKeyRules)
#include "TestInputKeyRules.moc"
