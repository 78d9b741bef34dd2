// The main window's help buttons: the videos, the contact button and the about box.
#pragma once

#include <QObject>
#include <memory>

class AboutWindow;
class InternetCheck;
class MainWindow;

class HelpActions : public QObject {
    Q_OBJECT

public:
    HelpActions(MainWindow& window, const InternetCheck& internet);
    ~HelpActions() override;

    // Created at its first opening.
    AboutWindow* about() const { return m_about.get(); }

private:
    void showVideoHelpNotice();
    void showContactNotice();
    void openAbout();

    MainWindow& m_window;
    const InternetCheck& m_internet;
    std::unique_ptr<AboutWindow> m_about;
};
