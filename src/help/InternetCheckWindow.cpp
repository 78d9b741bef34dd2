#include "help/InternetCheckWindow.h"

#include "app/WindowRules.h"

InternetCheckWindow::InternetCheckWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(u"Vérif Internet..."_qs);
    WindowRules::removeCloseCommand(this);
}
