// Work that waits for a window's first painting, so that it never delays what the user first sees.
// A timer of 0 ms does not do that: it runs before a newly shown window gets its first paint.
#pragma once

#include <QObject>

#include <functional>

class AfterFirstPaint : public QObject {
public:
    // Watches `window` (a top-level widget; only Qt Core is needed) and is owned by it.
    AfterFirstPaint(QObject* window, std::function<void()> work);

    // Runs the work at once if it still waits; it never runs twice.
    void runNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_work;
};
