#include "platform/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>

#include <utility>

AfterFirstPaint::AfterFirstPaint(QObject* window, std::function<void()> work)
    : QObject(window)
    , m_work(std::move(work))
{
    window->installEventFilter(this);
}

void AfterFirstPaint::runNow()
{
    if (!m_work)
        return;
    parent()->removeEventFilter(this);
    std::exchange(m_work, {})();
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Once the painting is on screen: the paint event comes before the flush.
        QTimer::singleShot(0, this, [this] { runNow(); });
    }
    return false;
}
