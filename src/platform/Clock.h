// The time of day and the event-driven wait, behind an interface so that tests never sleep.
#pragma once

#include <QDateTime>

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // Returns after about `seconds` seconds while window events keep being processed.
    virtual void waitSeconds(int seconds) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    void waitSeconds(int seconds) override;
};
