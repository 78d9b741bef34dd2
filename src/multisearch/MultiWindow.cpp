#include "multisearch/MultiWindow.h"

#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QListWidget>

MultiWindow::MultiWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , m_lstSources(new QListWidget(this))
{
    setWindowTitle(u"Page de Sélections en Recherche Multi-Conditionnelle..."_qs);
    setFixedSize(Twips::toPixels(12870), Twips::toPixels(5775));
    WindowRules::removeCloseCommand(this);
    WindowRules::centreOnScreen(this);
    WindowRules::placeInTwips(m_lstSources, 120, 600, 6135, 4935);
}

void MultiWindow::setComponentCaptions(const QStringList& captions)
{
    m_lstSources->clear();
    m_lstSources->addItems(captions);
}
