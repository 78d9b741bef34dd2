#include "diets/DietRules.h"
#include "foodbase/ComponentCatalogue.h"
#include "foodbase/FoodTable.h"

#include <QTest>

using Bound = NutrientLimit::Bound;

Q_DECLARE_METATYPE(NutrientLimit::Bound)

class TestDietRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aStoredValueMeetsALimit_data();
    void aStoredValueMeetsALimit();
    void everyRuleReadsTheComponentItNames();
    void theSelectorOrderOfTheShippedSheets();
};

void TestDietRules::aStoredValueMeetsALimit_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<Bound>("bound");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<bool>("meets");

    QTest::addRow("number below a maximum") << u"0085.00"_qs << Bound::AtMost << 120.0 << true;
    QTest::addRow("number equal to a maximum") << u"0120.00"_qs << Bound::AtMost << 120.0 << true;
    QTest::addRow("number above a maximum") << u"0120.01"_qs << Bound::AtMost << 120.0 << false;
    QTest::addRow("number reaching a minimum") << u"03.00"_qs << Bound::AtLeast << 3.0 << true;
    QTest::addRow("number below a minimum") << u"02.99"_qs << Bound::AtLeast << 3.0 << false;
    QTest::addRow("unknown value never fits a maximum") << u"-"_qs << Bound::AtMost << 120.0 << false;
    QTest::addRow("unknown value never fits a minimum") << u"-"_qs << Bound::AtLeast << 0.0 << false;
    QTest::addRow("empty value is unknown") << QString() << Bound::AtMost << 120.0 << false;
    QTest::addRow("traces fit a maximum") << u"traces"_qs << Bound::AtMost << 5.0 << true;
    QTest::addRow("traces never reach a minimum") << u"traces"_qs << Bound::AtLeast << 3.0 << false;
    QTest::addRow("below a detection limit under the maximum") << u"< 0.5"_qs << Bound::AtMost << 1.0 << true;
    QTest::addRow("below a detection limit over the maximum") << u"< 20"_qs << Bound::AtMost << 5.0 << false;
    QTest::addRow("below a detection limit proves no minimum") << u"< 20"_qs << Bound::AtLeast << 3.0 << false;
    QTest::addRow("E-notation is a tiny number") << u"1.50E-06"_qs << Bound::AtMost << 5.0 << true;
}

void TestDietRules::aStoredValueMeetsALimit()
{
    QFETCH(QString, cell);
    QFETCH(Bound, bound);
    QFETCH(double, threshold);
    QFETCH(bool, meets);

    constexpr int kSodium = 47;
    FoodTable table(2, ComponentCatalogue::kFieldCount);
    table.setCell(1, kSodium + 3, cell);
    QCOMPARE(DietRules::meets(table, 1, {kSodium, bound, threshold}), meets);
}

void TestDietRules::everyRuleReadsTheComponentItNames()
{
    QHash<QString, QString> rules;
    for (const DietType& type : DietRules::restrictedTypes())
        rules.insert(type.name, DietRules::describe(type.limits));
    QCOMPARE(rules.size(), 10);
    QCOMPARE(rules[u"Hyposodé"_qs], u"Sodium (mg/100g) ≤ 120"_qs);
    QCOMPARE(rules[u"Sans Sel"_qs], u"Sodium (mg/100g) ≤ 40"_qs);
    QCOMPARE(rules[u"Dé-Sodé"_qs], u"Sodium (mg/100g) ≤ 5"_qs);
    QCOMPARE(rules[u"Hypolipidique"_qs], u"Lipides (g/100g) ≤ 3"_qs);
    QCOMPARE(rules[u"Antiulcéreux"_qs], u"Lipides (g/100g) ≤ 10"_qs);
    QCOMPARE(rules[u"Anticonstipation"_qs], u"Fibres alimentaires (g/100g) ≥ 3"_qs);
    QCOMPARE(rules[u"Sans Résidu"_qs], u"Fibres alimentaires (g/100g) ≤ 1"_qs);
    QCOMPARE(rules[u"Diabétique"_qs], u"Sucres (g/100g) ≤ 5"_qs);
    QCOMPARE(rules[u"Hypocalorique"_qs], u"Energie, Règlement UE N° 1169/2011 (kcal/100g) ≤ 40"_qs);
    QCOMPARE(rules[u"Hypercalorique"_qs], u"Energie, Règlement UE N° 1169/2011 (kcal/100g) ≥ 300"_qs);
}

void TestDietRules::theSelectorOrderOfTheShippedSheets()
{
    // The diet types of the start-up's hidden list, each with a sheet, a base and a rule.
    const QStringList dietTypes = {
        u"Diabétique"_qs, u"Hypercalorique"_qs, u"Hypocalorique"_qs,    u"Sans Résidu"_qs,  u"Sans Sel"_qs,
        u"Dé-Sodé"_qs,    u"Hyposodé"_qs,       u"Anticonstipation"_qs, u"Antiulcéreux"_qs, u"Hypolipidique"_qs};
    QStringList restricted;
    for (const DietType& type : DietRules::restrictedTypes())
        restricted << type.name;
    for (const QString& name : dietTypes)
        QVERIFY2(restricted.contains(name), qPrintable(name));
    QCOMPARE(restricted.size(), dietTypes.size());
}

QTEST_GUILESS_MAIN(TestDietRules)
#include "TestDietRules.moc"
