#include "menu/ListZones.h"

#include <QTest>

namespace {

struct FakeZoneView final : ListZoneView {
    int foodTop = 1200, foodHeight = 3495, menuTop = 5280, menuHeight = 2775;
    bool foodVisible = true, menuVisible = true, menuTitle = true, startPicture = true;
    QString front; // the list last brought to the front

    void setFoodListPlace(int top, int height) override { foodTop = top, foodHeight = height; }
    void setMenuListPlace(int top, int height) override { menuTop = top, menuHeight = height; }
    void setFoodListVisible(bool visible) override { foodVisible = visible; }
    void setMenuListVisible(bool visible) override { menuVisible = visible; }
    void showMenuTitle() override { menuTitle = true; }
    void hideStartPicture() override { startPicture = false; }
    void bringFoodListToFront() override { front = u"food"_qs; }
    void bringMenuListToFront() override { front = u"menu"_qs; }
};

} // namespace

class TestListZones : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void threePressesComeBackToTheSplitView()
    {
        FakeZoneView view;
        view.menuTitle = false;
        ListZones zones(view);

        zones.cycle();
        QVERIFY(!view.startPicture);
        QCOMPARE(view.foodHeight, 6855);
        QVERIFY(view.foodVisible && !view.menuVisible);

        zones.cycle();
        QCOMPARE(view.foodHeight, 3495);
        QCOMPARE(view.menuTop, 1200);
        QCOMPARE(view.menuHeight, 6855);
        QVERIFY(!view.foodVisible && view.menuVisible);

        zones.cycle();
        QCOMPARE(view.menuTop, 5280);
        QCOMPARE(view.menuHeight, 2775);
        QVERIFY(view.foodVisible && view.menuVisible && view.menuTitle);
        QCOMPARE(zones.foodZone(), ListZones::State::Normal);
        QCOMPARE(zones.menuZone(), ListZones::State::Normal);
    }

    void enlargedFoodListGivesWayToTheMenu()
    {
        // As after a listing or a condition search.
        FakeZoneView view;
        ListZones zones(view);
        zones.setFoodZone(ListZones::State::Enlarged);
        zones.cycle();
        QCOMPARE(view.menuHeight, 6855);
        QVERIFY(!view.foodVisible);
    }

    void enlargedListComesToTheFront()
    {
        // The enlarged list covers the band of both lists: nothing may stay drawn over it.
        FakeZoneView view;
        ListZones zones(view);
        zones.setFoodZone(ListZones::State::Enlarged);
        QCOMPARE(view.front, u"food"_qs);
        zones.cycle();
        QCOMPARE(view.front, u"menu"_qs);
    }
};

QTEST_GUILESS_MAIN(TestListZones)
#include "TestListZones.moc"
