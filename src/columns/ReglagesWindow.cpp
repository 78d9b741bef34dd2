#include "columns/ReglagesWindow.h"

#include "app/Twips.h"
#include "app/WindowRules.h"

#include <QListWidget>

ReglagesWindow::ReglagesWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , m_lstSources(new QListWidget(this))
{
    setWindowTitle(u"Faites votre Choix sur les Catégories Disponibles..."_qs);
    setFixedSize(Twips::toPixels(7080), Twips::toPixels(5895));
    WindowRules::removeCloseCommand(this);
    WindowRules::placeInTwips(m_lstSources, 120, 840, 4335, 4455);
}

void ReglagesWindow::setComponentCaptions(const QStringList& captions)
{
    m_lstSources->clear();
    for (const QString& caption : captions) {
        auto* item = new QListWidgetItem(caption, m_lstSources);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}
