#include "platform/TcpConnectionTester.h"

#include <QTcpServer>
#include <QTest>
#include <optional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A local port that answers nothing: listening with a full queue, so connection requests are
// dropped instead of refused. Linux keeps one connection waiting for a queue of length 0: the
// filler takes that place.
class SilentPort {
public:
    SilentPort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(m_filler, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentPort()
    {
        ::close(m_filler);
        ::close(m_listener);
    }

    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
};

} // namespace

class TestTcpConnectionTester : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listeningServerAnswers();
    void closedPortFails();
    void silentPortFailsAtTheTimeout();

private:
    // Runs one test and lets the event loop deliver its answer; counts the answers.
    std::optional<bool> testConnection(quint16 port, std::chrono::milliseconds timeout, int* answers = nullptr);
};

std::optional<bool> TestTcpConnectionTester::testConnection(quint16 port, std::chrono::milliseconds timeout,
                                                            int* answers)
{
    TcpConnectionTester tester;
    std::optional<bool> result;
    int count = 0;
    tester.test(u"127.0.0.1"_qs, port, timeout, [&](bool connected) {
        result = connected;
        ++count;
    });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        return std::nullopt;
    if (answers)
        *answers = count;
    return result;
}

void TestTcpConnectionTester::listeningServerAnswers()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QCOMPARE(testConnection(server.serverPort(), 5s), std::optional<bool>(true));
}

void TestTcpConnectionTester::closedPortFails()
{
    quint16 port = 0;
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        port = server.serverPort();
    }
    QCOMPARE(testConnection(port, 5s), std::optional<bool>(false));
}

void TestTcpConnectionTester::silentPortFailsAtTheTimeout()
{
    SilentPort silent;
    QVERIFY(silent.port() != 0);
    int answers = 0;
    QCOMPARE(testConnection(silent.port(), 50ms, &answers), std::optional<bool>(false));
    QCOMPARE(answers, 1);
}

QTEST_GUILESS_MAIN(TestTcpConnectionTester)
#include "TestTcpConnectionTester.moc"
