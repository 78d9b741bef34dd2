// The main window's widgets as the list zones move and show them.
#pragma once

#include "menu/ListZones.h"

struct MainWindowControls;

class ListZoneWidgets final : public ListZoneView {
public:
    explicit ListZoneWidgets(const MainWindowControls& controls)
        : m_controls(controls)
    {}

    void setFoodListPlace(int top, int height) override;
    void setMenuListPlace(int top, int height) override;
    void setFoodListVisible(bool visible) override;
    void setMenuListVisible(bool visible) override;
    void showMenuTitle() override;
    void hideStartPicture() override;

private:
    const MainWindowControls& m_controls;
};
