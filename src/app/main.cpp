// Calorama: plans meals and diets on the Ciqual 2016 food composition table.
#include "app/Application.h"
#include "platform/AppFolder.h"
#include "platform/ApplicationExit.h"
#include "platform/Clock.h"
#include "platform/DesktopLauncher.h"
#include "platform/MessageBoxPrompts.h"
#include "platform/SoundPlayer.h"
#include "platform/TcpConnectionTester.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Calorama"_qs);

    MessageBoxPrompts prompts;
    SystemClock clock;
    SoundPlayer sounds;
    DesktopLauncher launcher;
    ApplicationExit exit;
    TcpConnectionTester connections;
    Application calorama(AppFolder(QApplication::applicationDirPath()),
                         {prompts, clock, sounds, launcher, exit, connections});
    // A second instance ends quietly; a failed start-up has already told the user why.
    if (!calorama.start())
        return exit.hasEnded() ? 1 : 0;
    return QApplication::exec();
}
