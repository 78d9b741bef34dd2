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

    QPushButton* dataSourceButton() const { return m_dataSourceButton; }
    QPushButton* quitButton() const { return m_quitButton; }

private:
    void visitDataSource();
    void quit();

    Services m_services;
    const InternetCheck& m_internet;
    QWidget& m_mainWindow;
    QPushButton* m_dataSourceButton;
    QPushButton* m_quitButton;
};
