// The least a Qt Widgets window costs from launch to its first painting: the bench's yardstick for
// the program's start. It reports as the program does (platform/StartReport).
#include "platform/StartReport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    StartReport::watch(&window);
    window.show();
    StartReport::endAfterIdling();
    return QApplication::exec();
}
