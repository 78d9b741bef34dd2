// The hidden window whose caption follows the start-up internet check; it owns the check.
#pragma once

#include "help/InternetCheck.h"

#include <QWidget>

class ConnectionTester;
class QPushButton;

class InternetCheckWindow : public QWidget {
    Q_OBJECT

public:
    // Starts the check against the maker's site at once.
    explicit InternetCheckWindow(ConnectionTester& tester, QWidget* parent = nullptr);

    InternetCheck& check() { return m_check; }
    QPushButton* siteButton() const { return m_siteButton; }

private:
    InternetCheck m_check;
    QPushButton* m_siteButton;
};
