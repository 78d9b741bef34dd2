#include "help/InternetCheckWindow.h"

#include "platform/WindowRules.h"

#include <QPushButton>

InternetCheckWindow::InternetCheckWindow(ConnectionTester& tester, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_check(tester)
    , m_siteButton(new QPushButton(this))
{
    setWindowTitle(u"Vérif Internet..."_qs);
    WindowRules::removeCloseCommand(this);
    m_siteButton->setObjectName(u"Command2"_qs);
    WindowRules::placeInTwips(m_siteButton, 120, 120, 4455, 495);

    connect(&m_check, &InternetCheck::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_check, &InternetCheck::siteCaptionChanged, m_siteButton, &QPushButton::setText);
    m_check.start();
}
