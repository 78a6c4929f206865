#include "Http.h"
#include "Routine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A loopback server that reads each request and then either answers it or
// cuts the connection without a word, counting the requests it saw.
class CuttingServer : public QObject
{
public:
    explicit CuttingServer(bool answer) : m_answer(answer)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }
    QUrl url(const char *path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path)));
    }
    int requests = 0;
    QByteArray lastBody;

private:
    void read(QTcpSocket *socket)
    {
        m_buffer += socket->readAll();
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = m_buffer.left(end);
        const qsizetype at = head.toLower().indexOf("content-length:");
        const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
        if (m_buffer.size() < end + 4 + length)
            return;
        ++requests;
        lastBody = m_buffer.mid(end + 4, length);
        m_buffer.clear();
        if (m_answer) {
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"code\":200}");
            socket->flush();
        } else {
            socket->abort();
        }
    }
    QTcpServer m_server;
    QByteArray m_buffer;
    bool m_answer;
};

struct Caller : QObject
{
    std::optional<HttpResult> result;
    Routine send(Http &http, QUrl url, Form form)
    {
        const Http::Headers headers{{QByteArrayLiteral("Token"), QByteArrayLiteral("abc")}};
        result = co_await http.post(url, form, headers);
    }
};

bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

} // namespace

TEST(Http, APostIsNeverSentTwiceWhenTheConnectionDrops)
{
    CuttingServer server(false);
    Http http;
    Caller caller;
    Form form;
    form.add(QStringLiteral("game_id"), QStringLiteral("4127")).add(QStringLiteral("amount"), QStringLiteral("100"));
    caller.send(http, server.url("/api/AnderBahar/place_bet"), form);
    ASSERT_TRUE(waitFor([&] { return caller.result.has_value(); }));
    EXPECT_FALSE(caller.result->ok);
    QElapsedTimer grace;
    grace.start();
    while (grace.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(server.requests, 1);
}

TEST(Http, FormFieldsKeepTheirOrderAndEncoding)
{
    CuttingServer server(true);
    Http http;
    Caller caller;
    Form form;
    form.add(QStringLiteral("img"), QStringLiteral("ab+/=="))
        .add(QStringLiteral("name"), QStringLiteral("Asha Rāo & co"))
        .add(QStringLiteral("user_id"), QStringLiteral("101"));
    caller.send(http, server.url("/api/User/update_profile"), form);
    ASSERT_TRUE(waitFor([&] { return caller.result.has_value(); }));
    EXPECT_TRUE(caller.result->ok);
    EXPECT_EQ(server.lastBody, QByteArray("img=ab%2B%2F%3D%3D&name=Asha%20R%C4%81o%20%26%20co&user_id=101"));
}

TEST(Http, LeavingBeforeTheAnswerDropsIt)
{
    CuttingServer server(true);
    Http http;
    auto caller = std::make_unique<Caller>();
    caller->send(http, server.url("/api/User/wallet"), Form());
    caller.reset(); // the screen is gone before the reply
    EXPECT_TRUE(waitFor([&] { return server.requests <= 1; }));
    QElapsedTimer grace;
    grace.start();
    while (grace.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20); // a resumed dead routine would crash here
}
