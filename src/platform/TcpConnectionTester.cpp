#include "platform/TcpConnectionTester.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// One connection attempt: reports once, then removes itself. The socket and the timer are its
// children, so the tester's end drops their connections before they go.
class Attempt final : public QObject {
public:
    Attempt(QObject* parent, ConnectionTester::Done done)
        : QObject(parent)
        , m_socket(new QTcpSocket(this))
        , m_timer(new QTimer(this))
        , m_done(std::move(done))
    {
        m_timer->setSingleShot(true);
        connect(m_socket, &QTcpSocket::connected, this, [this] { finish(true); });
        connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { finish(false); });
        connect(m_timer, &QTimer::timeout, this, [this] { finish(false); });
    }

    void start(const QString& host, quint16 port, std::chrono::milliseconds timeout)
    {
        m_timer->start(timeout);
        m_socket->connectToHost(host, port);
    }

private:
    void finish(bool connected)
    {
        if (!m_done)
            return;
        const ConnectionTester::Done done = std::exchange(m_done, nullptr);
        m_timer->stop();
        m_socket->abort();
        deleteLater();
        done(connected);
    }

    QTcpSocket* m_socket;
    QTimer* m_timer;
    ConnectionTester::Done m_done;
};

} // namespace

void TcpConnectionTester::test(const QString& host, quint16 port, std::chrono::milliseconds timeout, Done done)
{
    (new Attempt(this, std::move(done)))->start(host, port, timeout);
}
