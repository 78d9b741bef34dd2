// The about box ("Propos"): where the food table comes from, with a way to its public page.
#pragma once

#include "platform/Services.h"

#include <QWidget>

class InternetCheck;
class QPushButton;

class AboutWindow : public QWidget {
    Q_OBJECT

public:
    // `mainWindow` is shown again when the box is left.
    AboutWindow(Services services, const InternetCheck& internet, QWidget& mainWindow);

    QPushButton* command1() const { return m_command1; }
    QPushButton* cmdQuit() const { return m_cmdQuit; }

private:
    void visitDataSource();
    void quit();

    Services m_services;
    const InternetCheck& m_internet;
    QWidget& m_mainWindow;
    QPushButton* m_command1;
    QPushButton* m_cmdQuit;
};
