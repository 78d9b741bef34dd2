// The program started in a temporary folder with scripted services, as window tests need it.
#pragma once

#include "app/Application.h"
#include "app/MainWindow.h"
#include "workspace/Workspace.h"

#include "FakeServices.h"

#include <QTemporaryDir>

struct RunningProgram {
    QTemporaryDir folder;
    FakeServices fakes;
    Application application{AppFolder(folder.path()), fakes.services()};

    // Starts the program; forgets what start-up played or waited for.
    bool start();

    MainWindow& window() const { return *application.mainWindow(); }
    Workspace& workspace() const { return application.workspace(); }
    const MainWindowControls& controls() const { return window().controls(); }
};
