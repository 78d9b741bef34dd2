#include "foodbase/ComponentCatalogue.h"
#include "foodbase/FoodTable.h"
#include "multisearch/ConditionSearch.h"

#include <QTest>

class TestConditionSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstConditionBoundaries_data();
    void firstConditionBoundaries();
    void tracesInFirstCondition_data();
    void tracesInFirstCondition();
    void tracesAndDashStayThroughLaterConditions();
    void orderDoesNotMatterWithoutMarkers();
    void rangeOutsideOneToFiveEndsTheSearch();
    void conditionNamingNoComponentEndsTheSearch();
    void emptyListFindsNothing();
    void progressReportsEveryMatchOfTheFirstCondition();
    void listRowsShowDisplayValues();
};

namespace {

constexpr int kEnergy = 30;  // maximum 900
constexpr int kLipides = 36; // maximum 99.9

// A table whose foods hold the given energy and lipid cells; every other component is "1".
FoodTable tableOf(const QList<std::pair<QString, QString>>& energyAndLipids)
{
    FoodTable table(int(energyAndLipids.size()) + 1, ComponentCatalogue::kFieldCount);
    const QStringList& names = ComponentCatalogue::fieldNames();
    for (int column = 0; column < names.size(); ++column)
        table.setCell(0, column, names[column]);
    for (int row = 1; row < table.rowCount(); ++row) {
        table.setCell(row, 0, u"0%1"_qs.arg(row));
        table.setCell(row, 1, u"Groupe"_qs);
        table.setCell(row, 2, QString::number(1000 + row));
        table.setCell(row, 3, u"Aliment %1"_qs.arg(row));
        for (int k = 1; k <= ComponentCatalogue::kComponentCount; ++k)
            table.setCell(row, k + 3, u"1"_qs);
        table.setCell(row, kEnergy + 3, energyAndLipids[row - 1].first);
        table.setCell(row, kLipides + 3, energyAndLipids[row - 1].second);
    }
    return table;
}

Condition energy(const QString& plage)
{
    return {u"30"_qs, plage, u"300"_qs, u"600"_qs, u"900"_qs, {}};
}

Condition lipids(const QString& plage)
{
    return {u"36"_qs, plage, u"33"_qs, u"66"_qs, u"99.9"_qs, {}};
}

} // namespace

void TestConditionSearch::firstConditionBoundaries_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("plage");
    QTest::addColumn<QString>("firstCut");
    QTest::addColumn<bool>("kept");
    QTest::addRow("300.00 within 0-300") << u"300.00"_qs << u"1"_qs << u"300"_qs << true;
    QTest::addRow("300.01 outside 0-300") << u"300.01"_qs << u"1"_qs << u"300"_qs << false;
    QTest::addRow("300.00 within 300-600") << u"300.00"_qs << u"2"_qs << u"300"_qs << true;
    QTest::addRow("0 within 0-300") << u"000.00"_qs << u"1"_qs << u"300"_qs << true;
    QTest::addRow("< 0.5 within 0-0.5") << u"< 0.5"_qs << u"1"_qs << u"0.5"_qs << true;
    QTest::addRow("0.51 outside 0-0.5") << u"0.51"_qs << u"1"_qs << u"0.5"_qs << false;
    QTest::addRow("< 0.5 below 300-600") << u"< 0.5"_qs << u"2"_qs << u"300"_qs << false;
    QTest::addRow("empty counts 0") << QString() << u"4"_qs << u"300"_qs << true;
    QTest::addRow("E-notation is tiny") << u"2.80E-15"_qs << u"1"_qs << u"300"_qs << true;
    QTest::addRow("900 within 600-900") << u"900.00"_qs << u"3"_qs << u"300"_qs << true;
}

void TestConditionSearch::firstConditionBoundaries()
{
    QFETCH(QString, cell);
    QFETCH(QString, plage);
    QFETCH(QString, firstCut);
    QFETCH(bool, kept);
    const FoodTable table = tableOf({{cell, u"1"_qs}});
    const Condition condition{u"30"_qs, plage, firstCut, u"600"_qs, u"900"_qs, {}};
    const ConditionSearch::Result result = ConditionSearch::run(table, {condition});
    QCOMPARE(result.rows.size() == 1, kept);
    QVERIFY(result.error.isEmpty());
}

void TestConditionSearch::tracesInFirstCondition_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("plage");
    QTest::addColumn<bool>("kept");
    QTest::addRow("traces, range from 0") << u"traces"_qs << u"1"_qs << true;
    QTest::addRow("traces, lower half") << u"traces"_qs << u"4"_qs << true;
    QTest::addRow("traces, range above 0") << u"traces"_qs << u"2"_qs << false;
    QTest::addRow("dash, range from 0") << u"-"_qs << u"1"_qs << true;
    QTest::addRow("dash, range above 0") << u"-"_qs << u"3"_qs << false;
}

void TestConditionSearch::tracesInFirstCondition()
{
    QFETCH(QString, cell);
    QFETCH(QString, plage);
    QFETCH(bool, kept);
    const FoodTable table = tableOf({{cell, u"1"_qs}});
    QCOMPARE(ConditionSearch::run(table, {energy(plage)}).rows.size() == 1, kept);
}

void TestConditionSearch::tracesAndDashStayThroughLaterConditions()
{
    const FoodTable table = tableOf({{u"100"_qs, u"traces"_qs},
                                     {u"100"_qs, u"-"_qs},
                                     {u"100"_qs, u"10"_qs},
                                     {u"100"_qs, u"50"_qs},
                                     {u"100"_qs, u"< 0.5"_qs}});
    // Range 2 of the lipids (33 to 66) keeps 50 and both markers, not 10 nor 0.5.
    const ConditionSearch::Result result = ConditionSearch::run(table, {energy(u"1"_qs), lipids(u"2"_qs)});
    QCOMPARE(result.rows, (QList<int>{1, 2, 4}));
    // The other way round the markers read 0, outside 33 to 66.
    QCOMPARE(ConditionSearch::run(table, {lipids(u"2"_qs), energy(u"1"_qs)}).rows, QList<int>{4});
}

void TestConditionSearch::orderDoesNotMatterWithoutMarkers()
{
    const FoodTable table = tableOf({{u"100"_qs, u"10"_qs},
                                     {u"400"_qs, u"10"_qs},
                                     {u"250"_qs, u"40"_qs},
                                     {u"300"_qs, u"5"_qs},
                                     {u"< 0.5"_qs, u"33"_qs},
                                     {u"2.80E-15"_qs, u"0"_qs}});
    const QList<int> ab = ConditionSearch::run(table, {energy(u"1"_qs), lipids(u"1"_qs)}).rows;
    const QList<int> ba = ConditionSearch::run(table, {lipids(u"1"_qs), energy(u"1"_qs)}).rows;
    QCOMPARE(ab, (QList<int>{1, 4, 5, 6}));
    QCOMPARE(ba, ab);
}

void TestConditionSearch::rangeOutsideOneToFiveEndsTheSearch()
{
    const FoodTable table = tableOf({{u"100"_qs, u"10"_qs}, {u"100"_qs, u"50"_qs}});
    // First: nothing is searched at all.
    QVERIFY(ConditionSearch::run(table, {energy(u"6"_qs), lipids(u"1"_qs)}).rows.isEmpty());
    // Later: the rows found so far stay, the conditions after it are not applied.
    const ConditionSearch::Result result =
        ConditionSearch::run(table, {energy(u"1"_qs), energy(u"6"_qs), lipids(u"1"_qs)});
    QCOMPARE(result.rows, (QList<int>{1, 2}));
    QVERIFY(result.error.isEmpty());
}

void TestConditionSearch::conditionNamingNoComponentEndsTheSearch()
{
    const FoodTable table = tableOf({{u"100"_qs, u"10"_qs}, {u"100"_qs, u"50"_qs}});
    Condition bad = energy(u"1"_qs);
    bad.colonne = u"99"_qs;
    const ConditionSearch::Result result = ConditionSearch::run(table, {energy(u"1"_qs), bad, lipids(u"1"_qs)});
    QCOMPARE(result.rows, (QList<int>{1, 2}));
    QCOMPARE(result.badConditionLine, 2);
    QVERIFY(result.error.contains(u"99"_qs));
}

void TestConditionSearch::emptyListFindsNothing()
{
    QVERIFY(ConditionSearch::run(tableOf({{u"100"_qs, u"10"_qs}}), {}).rows.isEmpty());
}

void TestConditionSearch::progressReportsEveryMatchOfTheFirstCondition()
{
    const FoodTable table = tableOf({{u"100"_qs, u"10"_qs}, {u"700"_qs, u"10"_qs}, {u"200"_qs, u"50"_qs}});
    QList<std::pair<int, int>> reported;
    ConditionSearch::run(table, {energy(u"1"_qs), lipids(u"1"_qs)}, [&](int row, int found) {
        reported.append({row, found});
    });
    QCOMPARE(reported, (QList<std::pair<int, int>>{{1, 1}, {3, 2}}));
}

void TestConditionSearch::listRowsShowDisplayValues()
{
    FoodTable table = tableOf({{u"2.80E-15"_qs, u"10"_qs}});
    // A name holding "e-" is no value in E-notation: it shows as stored.
    table.setCell(1, 3, u"Mille-feuille"_qs);
    const QList<QStringList> rows = ConditionSearch::listRows(table, {1});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].size(), ComponentCatalogue::kFieldCount);
    QCOMPARE(rows[0][0], u"01"_qs);
    QCOMPARE(rows[0][3], u"Mille-feuille"_qs);
    QVERIFY(rows[0][kEnergy + 3].startsWith(u"<0.0"_qs));
}

QTEST_GUILESS_MAIN(TestConditionSearch)
#include "TestConditionSearch.moc"
