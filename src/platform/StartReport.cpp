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

void reportPainted()
{
    std::printf("painted %lld\n", monotonicNanoseconds());
    std::fflush(stdout);
}

} // namespace

namespace StartReport {

void watch(QObject* window)
{
    if (qEnvironmentVariableIsSet(kVariable))
        new AfterFirstPaint(window, reportPainted);
}

void endAfterIdling()
{
    if (!qEnvironmentVariableIsSet(kVariable))
        return;
    QTimer::singleShot(qEnvironmentVariableIntValue(kVariable), [] {
        std::printf("rss %s\n", residentKilobytes().constData());
        std::fflush(stdout);
        // Not quit(), which the windows could refuse.
        QCoreApplication::exit(0);
    });
}

} // namespace StartReport
