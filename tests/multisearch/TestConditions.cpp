#include "foodbase/ComponentCatalogue.h"
#include "multisearch/ConditionList.h"
#include "multisearch/RangeCutPoints.h"

#include <QAbstractItemModelTester>
#include <QTest>

class TestConditions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cutPoints_data();
    void cutPoints();
    void rangeTextsOfA900Component();
    void conditionOfEachRange_data();
    void conditionOfEachRange();
    void componentOfColonne_data();
    void componentOfColonne();
    void boundsByRange_data();
    void boundsByRange();
    void listKeepsOrderAndRemovesByComponent();
    void changingTheRangeKeepsTheCutPoints();
};

void TestConditions::cutPoints_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("v1");
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("half");
    QTest::addColumn<QString>("written");
    QTest::addRow("900") << 900.0 << u"300"_qs << u"600"_qs << u"450"_qs << u"900"_qs;
    QTest::addRow("9.4") << 9.4 << u"3"_qs << u"6"_qs << u"4"_qs << u"9.4"_qs;
    QTest::addRow("0.83, two decimals") << 0.83 << u"00.28"_qs << u"00.56"_qs << u"0"_qs << u"0.83"_qs;
    QTest::addRow("exactly 3, whole numbers") << 3.0 << u"1"_qs << u"2"_qs << u"1"_qs << u"3"_qs;
    QTest::addRow("3100") << 3100.0 << u"1033"_qs << u"2066"_qs << u"1550"_qs << u"3100"_qs;
    QTest::addRow("2.6, twice the rounded third") << 2.6 << u"00.87"_qs << u"01.74"_qs << u"1"_qs << u"2.6"_qs;
}

void TestConditions::cutPoints()
{
    QFETCH(QString, v1);
    QFETCH(QString, v2);
    QFETCH(QString, half);
    QFETCH(QString, written);
    QFETCH(double, maximum);
    const RangeCutPoints points = RangeCutPoints::of(maximum);
    QCOMPARE(points.v1, v1);
    QCOMPARE(points.v2, v2);
    QCOMPARE(points.half, half);
    QCOMPARE(points.maximum, written);
}

void TestConditions::rangeTextsOfA900Component()
{
    const RangeCutPoints points = RangeCutPoints::of(ComponentCatalogue::componentMaximum(30));
    QCOMPARE(points.rangeText(1), u"de (=> 00.00) à (<= 300)"_qs);
    QCOMPARE(points.rangeText(2), u"de (=> 300) à (<= 600)"_qs);
    QCOMPARE(points.rangeText(3), u"de (=> 600) à (<= 900)"_qs);
    QCOMPARE(points.rangeText(4), u"de (=> 00.00) à (<= 450)"_qs);
    QCOMPARE(points.rangeText(5), u"de (=> 450) à (<= 900)"_qs);
    QCOMPARE(points.rangeText(6), QString());
}

void TestConditions::conditionOfEachRange_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("fields");
    QTest::addRow("component 30, range 5") << 30 << 5 << u"30;5;0;450;900"_qs;
    QTest::addRow("component 30, range 1") << 30 << 1 << u"30;1;300;600;900"_qs;
    QTest::addRow("component 1, range 3") << 1 << 3 << u"01;3;3;6;9.4"_qs;
    QTest::addRow("component 10, range 4") << 10 << 4 << u"10;4;0;0;0.83"_qs;
}

void TestConditions::conditionOfEachRange()
{
    QFETCH(QString, fields);
    QFETCH(int, k);
    QFETCH(int, range);
    const Condition condition = Condition::of(k, range, RangeCutPoints::of(ComponentCatalogue::componentMaximum(k)));
    QCOMPARE(condition.fields().join(u';'), fields);
}

void TestConditions::componentOfColonne_data()
{
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<int>("component"); // 0 for none
    QTest::addRow("01") << u"01"_qs << 1;
    QTest::addRow("61") << u"61"_qs << 61;
    QTest::addRow("7 without its zero") << u"7"_qs << 7;
    QTest::addRow("00") << u"00"_qs << 0;
    QTest::addRow("62") << u"62"_qs << 0;
    QTest::addRow("99") << u"99"_qs << 0;
    QTest::addRow("2.5") << u"2.5"_qs << 0;
    QTest::addRow("text") << u"abc"_qs << 0;
    QTest::addRow("empty") << QString() << 0;
}

void TestConditions::componentOfColonne()
{
    QFETCH(QString, colonne);
    QFETCH(int, component);
    Condition condition;
    condition.colonne = colonne;
    QCOMPARE(condition.component().value_or(0), component);
}

void TestConditions::boundsByRange_data()
{
    QTest::addColumn<QString>("plage");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("valid");
    // Cut points as a condition under range 1 to 3 stores them.
    QTest::addRow("1") << u"1"_qs << 0.0 << 300.0 << true;
    QTest::addRow("2") << u"2"_qs << 300.0 << 600.0 << true;
    QTest::addRow("3") << u"3"_qs << 600.0 << 900.0 << true;
    QTest::addRow("4 reads V2") << u"4"_qs << 0.0 << 600.0 << true;
    QTest::addRow("5 reads V2 and V3") << u"5"_qs << 600.0 << 900.0 << true;
    QTest::addRow("6") << u"6"_qs << 0.0 << 0.0 << false;
    QTest::addRow("0") << u"0"_qs << 0.0 << 0.0 << false;
}

void TestConditions::boundsByRange()
{
    QFETCH(QString, plage);
    QFETCH(bool, valid);
    QFETCH(double, low);
    QFETCH(double, high);
    Condition condition{u"30"_qs, plage, u"300"_qs, u"600"_qs, u"900"_qs, {}};
    const std::optional<Condition::Bounds> bounds = condition.bounds();
    QCOMPARE(bounds.has_value(), valid);
    if (bounds) {
        QCOMPARE(bounds->low, low);
        QCOMPARE(bounds->high, high);
    }
}

void TestConditions::listKeepsOrderAndRemovesByComponent()
{
    ConditionList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const RangeCutPoints points = RangeCutPoints::of(900);
    list.append(Condition::of(30, 1, points));
    list.append(Condition::of(5, 2, points));
    list.append(Condition::of(30, 3, points));
    list.append(Condition::of(12, 4, points));
    list.removeComponent(30);
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(list.data(list.index(0, 0), Qt::DisplayRole).toString(), u"05"_qs);
    QCOMPARE(list.data(list.index(1, 0), Qt::DisplayRole).toString(), u"12"_qs);
    QCOMPARE(list.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), u"V3"_qs);
    list.clear();
    QVERIFY(list.isEmpty());
}

void TestConditions::changingTheRangeKeepsTheCutPoints()
{
    ConditionList list;
    list.append(Condition::of(30, 1, RangeCutPoints::of(900)));
    list.setRange(0, 5);
    QCOMPARE(list.conditions().first().fields().join(u';'), u"30;5;300;600;900"_qs);
    list.setRange(3, 2); // no such row: nothing happens
    QCOMPARE(list.conditions().size(), 1);
}

QTEST_GUILESS_MAIN(TestConditions)
#include "TestConditions.moc"
