// The connection test made with a TCP connection attempt.
#pragma once

#include "platform/ConnectionTester.h"

#include <QObject>

class TcpConnectionTester final : public QObject, public ConnectionTester {
    Q_OBJECT

public:
    using QObject::QObject;

    void test(const QString& host, quint16 port, std::chrono::milliseconds timeout, Done done) override;
};
