#include "app/MainWindowLayout.h"

#include <QTest>

class TestMainWindowLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normalStateKeepsTheDesignedPlaces()
    {
        const auto geometry = MainWindowLayout::forState(true, 30000);
        QCOMPARE(geometry.panelLeft, 14160);
        QCOMPARE(geometry.listWidth, 14055);
        QCOMPARE(geometry.label7Width, 4455);
    }

    void maximisedFollowsTheRightEdge()
    {
        const auto geometry = MainWindowLayout::forState(false, 19200);
        QCOMPARE(geometry.panelLeft, 17385);
        QCOMPARE(geometry.listWidth, 17265);
        // The counters reach the panel.
        QCOMPARE(geometry.label7Width, 17385 - 9720);
        QCOMPARE(geometry.label11Width, 17385 - 9720);
    }
};

QTEST_GUILESS_MAIN(TestMainWindowLayout)
#include "TestMainWindowLayout.moc"
