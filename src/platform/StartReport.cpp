#include "platform/StartReport.h"

#include "platform/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

constexpr char kVariable[] = "CALORAMA_REPORT_START";

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

QByteArray residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "0";
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return "0";
}

// Reports the painting, then, `idleMilliseconds` later, the resident memory, and ends.
void reportPainted(int idleMilliseconds)
{
    std::printf("painted %lld\n", monotonicNanoseconds());
    std::fflush(stdout);
    QTimer::singleShot(idleMilliseconds, [] {
        std::printf("rss %s\n", residentKilobytes().constData());
        std::fflush(stdout);
        // Not quit(), which the windows could refuse.
        QCoreApplication::exit(0);
    });
}

} // namespace

namespace StartReport {

void watch(QObject* window)
{
    if (!qEnvironmentVariableIsSet(kVariable))
        return;
    const int idleMilliseconds = qEnvironmentVariableIntValue(kVariable);
    new AfterFirstPaint(window, [idleMilliseconds] { reportPainted(idleMilliseconds); });
}

} // namespace StartReport
