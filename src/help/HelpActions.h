// The main window's help buttons: the videos, the contact button and the about box.
#pragma once

#include "workspace/ControlGroups.h"

#include <QObject>
#include <memory>

class AboutWindow;
class InternetCheck;
class Workspace;

class HelpActions : public QObject {
    Q_OBJECT

public:
    // `mainWindow` gives way to the about box while it is shown.
    HelpActions(Workspace& workspace, const HelpButtons& buttons, QWidget* mainWindow, const InternetCheck& internet);
    ~HelpActions() override;

    // Created at its first opening.
    AboutWindow* about() const { return m_about.get(); }

private:
    void showVideoHelpNotice();
    void showContactNotice();
    void openAbout();

    Workspace& m_workspace;
    QWidget* m_mainWindow;
    const InternetCheck& m_internet;
    std::unique_ptr<AboutWindow> m_about;
};
