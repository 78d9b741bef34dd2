#include "app/ListZoneWidgets.h"

#include "app/MainWindowControls.h"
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
    place(m_controls.listView2, top, height);
}

void ListZoneWidgets::setMenuListPlace(int top, int height)
{
    place(m_controls.listView1, top, height);
}

void ListZoneWidgets::setFoodListVisible(bool visible)
{
    m_controls.listView2->setVisible(visible);
}

void ListZoneWidgets::setMenuListVisible(bool visible)
{
    m_controls.listView1->setVisible(visible);
}

void ListZoneWidgets::showMenuTitle()
{
    m_controls.label5->show();
}

void ListZoneWidgets::hideStartPicture()
{
    m_controls.image2->hide();
}
