#include "foodbase/ComponentCatalogue.h"

#include <QTest>

using namespace ComponentCatalogue;

class TestComponentCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void calcium()
    {
        QCOMPARE(componentCaption(componentName(22), 22), u"Calcium (mg/100g) (col 22)"_qs);
        QCOMPARE(componentUnit(22), u"mg"_qs);
        QCOMPARE(componentMaximum(22), 89.6);
    }

    void fieldNamesFollowTheCatalogue()
    {
        const QStringList& names = fieldNames();
        QCOMPARE(names.size(), 65);
        QCOMPARE(names.first(), u"ORIGGPCD"_qs);
        QCOMPARE(names[3], u"ORIGFDNM"_qs);
        QCOMPARE(names[4], u"Acides organiques (g/100g)"_qs);
        QCOMPARE(names[64], u"Zinc (mg/100g)"_qs);
    }

    void outOfRangeReadsEmpty()
    {
        for (int k : {0, 62, 65}) {
            QVERIFY(componentName(k).isEmpty());
            QVERIFY(componentUnit(k).isEmpty());
            QCOMPARE(componentMaximum(k), 0.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestComponentCatalogue)
#include "TestComponentCatalogue.moc"
