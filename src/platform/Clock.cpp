#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::waitSeconds(int seconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The wait counts from the current second rounded to the nearest whole one, so it lasts
    // between n - 0.5 and n + 0.5 s; the monotonic timer keeps midnight from mattering.
    const int millisecond = QTime::currentTime().msec();
    const qint64 roundedStart = millisecond >= 500 ? 1000 - millisecond : -millisecond;
    const qint64 end = roundedStart + qint64(seconds) * 1000;
    while (elapsed.elapsed() < end) {
        QEventLoop loop;
        QTimer::singleShot(int(end - elapsed.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
}
