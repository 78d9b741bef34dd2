// The two list zones of the main window: the food list above, the menu list below, each of
// which can take the whole height in turn.
#pragma once

class ListZoneView {
public:
    virtual ~ListZoneView() = default;

    // Geometry in twips.
    virtual void setFoodListPlace(int top, int height) = 0;
    virtual void setMenuListPlace(int top, int height) = 0;
    virtual void setFoodListVisible(bool visible) = 0;
    virtual void setMenuListVisible(bool visible) = 0;
    virtual void showMenuTitle() = 0;
    // Puts a list over everything it overlaps: over the other list and the menu title, which
    // sit in the band an enlarged list covers.
    virtual void bringFoodListToFront() = 0;
    virtual void bringMenuListToFront() = 0;
    virtual void hideStartPicture() = 0;
};

class ListZones {
public:
    enum class State { Normal, Enlarged };

    ListZones() = default;
    explicit ListZones(ListZoneView& view)
        : m_view(&view)
    {}

    // The widgets that show the zones; none until the main window exists.
    void setView(ListZoneView* view) { m_view = view; }

    State foodZone() const { return m_food; }
    State menuZone() const { return m_menu; }

    void setFoodZone(State state);
    void setMenuZone(State state);

    // Split view, then the food list alone, then the menu list alone, then the split view again.
    void cycle();

private:
    ListZoneView* m_view = nullptr;
    State m_food = State::Normal;
    State m_menu = State::Normal;
};
