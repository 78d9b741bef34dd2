// Whether a connection to a host can be established. The answer comes later, through the event
// loop, so that no window freezes while a site is slow to answer.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

class ConnectionTester {
public:
    using Done = std::function<void(bool connected)>;

    virtual ~ConnectionTester() = default;

    // Tries a real connection to `host` on `port`; calls `done` exactly once, with false when no
    // connection was made within `timeout`.
    virtual void test(const QString& host, quint16 port, std::chrono::milliseconds timeout, Done done) = 0;
};
