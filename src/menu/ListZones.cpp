#include "menu/ListZones.h"

namespace {

constexpr int kTop = 1200;
constexpr int kEnlargedHeight = 6855;

} // namespace

void ListZones::setFoodZone(State state)
{
    m_food = state;
    if (!m_view)
        return;
    m_view->setFoodListPlace(kTop, state == State::Enlarged ? kEnlargedHeight : 3495);
    if (state == State::Enlarged)
        m_view->bringFoodListToFront();
}

void ListZones::setMenuZone(State state)
{
    m_menu = state;
    if (!m_view)
        return;
    if (state == State::Enlarged) {
        m_view->setMenuListPlace(kTop, kEnlargedHeight);
        m_view->bringMenuListToFront();
    } else
        m_view->setMenuListPlace(5280, 2775);
}

void ListZones::cycle()
{
    if (!m_view)
        return;
    m_view->hideStartPicture();
    if (m_food == State::Normal && m_menu == State::Normal) {
        setFoodZone(State::Enlarged);
        m_view->setMenuListVisible(false);
        m_view->setFoodListVisible(true);
    } else if (m_food == State::Enlarged && m_menu == State::Normal) {
        setFoodZone(State::Normal);
        setMenuZone(State::Enlarged);
        m_view->setMenuListVisible(true);
        m_view->setFoodListVisible(false);
    } else if (m_food == State::Normal && m_menu == State::Enlarged) {
        setMenuZone(State::Normal);
        m_view->setFoodListVisible(true);
        m_view->setMenuListVisible(true);
        m_view->showMenuTitle();
    }
}
