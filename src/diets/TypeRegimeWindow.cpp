#include "diets/TypeRegimeWindow.h"

#include "foodbase/BaseNames.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QComboBox>

TypeRegimeWindow::TypeRegimeWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_baseSelector(new QComboBox(this))
{
    setWindowTitle(u"Fiches Régimes et Conseils Diététiques..."_qs);
    WindowRules::removeCloseCommand(this);
    WindowRules::placeInTwips(m_baseSelector, 120, 120, 6000, 315);
    m_baseSelector->addItem(BaseNames::kFullTable);
}

QString TypeRegimeWindow::baseName() const
{
    return m_baseSelector->currentText();
}
