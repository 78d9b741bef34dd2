#include "app/ListZoneWidgets.h"

#include "platform/Twips.h"

#include <QLabel>
#include <QTableView>

namespace {

void place(QWidget* list, int top, int height)
{
    list->setGeometry(list->x(), Twips::toPixels(top), list->width(), Twips::toPixels(height));
}

} // namespace

void ListZoneWidgets::setFoodListPlace(int top, int height)
{
    place(m_controls.foodList, top, height);
}

void ListZoneWidgets::setMenuListPlace(int top, int height)
{
    place(m_controls.menuList, top, height);
}

void ListZoneWidgets::setFoodListVisible(bool visible)
{
    m_controls.foodList->setVisible(visible);
}

void ListZoneWidgets::setMenuListVisible(bool visible)
{
    m_controls.menuList->setVisible(visible);
}

void ListZoneWidgets::showMenuTitle()
{
    m_controls.menuTitle->show();
}

void ListZoneWidgets::bringFoodListToFront()
{
    m_controls.foodList->raise();
}

void ListZoneWidgets::bringMenuListToFront()
{
    m_controls.menuList->raise();
}

void ListZoneWidgets::hideStartPicture()
{
    m_controls.welcomePicture->hide();
}
