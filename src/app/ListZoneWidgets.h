// The main window's widgets as the list zones move and show them.
#pragma once

#include "menu/ListZones.h"

#include "workspace/ControlGroups.h"

class ListZoneWidgets final : public ListZoneView {
public:
    explicit ListZoneWidgets(const ListArea& controls)
        : m_controls(controls)
    {}

    void setFoodListPlace(int top, int height) override;
    void setMenuListPlace(int top, int height) override;
    void setFoodListVisible(bool visible) override;
    void setMenuListVisible(bool visible) override;
    void showMenuTitle() override;
    void bringFoodListToFront() override;
    void bringMenuListToFront() override;
    void hideStartPicture() override;

private:
    const ListArea& m_controls;
};
