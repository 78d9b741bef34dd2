#include "browse/ReportListModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

class TestReportListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void behavesAsAModelAndSortsByText()
    {
        ReportListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setColumns({u"code"_qs, u"name"_qs});
        model.appendRows({{u"1"_qs, u"bœuf"_qs}, {u"2"_qs, u"Abricot"_qs}, {u"3"_qs, u"carotte"_qs}});
        model.appendRows({{u"4"_qs}}); // a short row is padded
        QCOMPARE(model.cell(3, 1), QString());

        model.sortRows(1, Qt::DescendingOrder);
        QCOMPARE(model.cell(0, 1), u"carotte"_qs);
        QCOMPARE(model.cell(2, 1), u"Abricot"_qs);
        model.sortRows(1, Qt::AscendingOrder);
        QCOMPARE(model.cell(1, 1), u"Abricot"_qs);

        model.setColumnForeground(1, Qt::yellow);
        QCOMPARE(model.data(model.index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::yellow));
        QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());

        model.clearRows();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestReportListModel)
#include "TestReportListModel.moc"
