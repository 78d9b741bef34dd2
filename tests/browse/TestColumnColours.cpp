#include "browse/ColumnColours.h"

#include <QTest>

using namespace ColumnColours;

class TestColumnColours : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownColumnsAlternateFromTheName()
    {
        // Components 30, 34, 36 and 42 shown: food list columns 33, 37, 39 and 45.
        QList<int> widths(65, 0);
        for (int column : {1, 3, 33, 37, 39, 45})
            widths[column] = 80;
        const QList<QColor> colours = alternate(widths);
        QCOMPARE(colours[3], kWhite);
        QCOMPARE(colours[33], kYellow);
        QCOMPARE(colours[37], kWhite);
        QCOMPARE(colours[39], kYellow);
        QCOMPARE(colours[45], kWhite);
        QVERIFY(!colours[1].isValid());
        QVERIFY(!colours[34].isValid());
    }

    void lastColumnKeepsTheListColour()
    {
        const QList<QColor> colours = alternate(QList<int>(65, 80));
        QCOMPARE(colours[63], kWhite); // name white, then 60 alternations end on white
        QVERIFY(!colours[64].isValid());
    }
};

QTEST_GUILESS_MAIN(TestColumnColours)
#include "TestColumnColours.moc"
