// The WebSocket link against a server that writes its frames by hand, so that
// fragments, control frames, long lengths and broken frames can be sent.
#include "socketio/WebSocketLink.h"
#include "RawWebSocketPeer.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Turns the link's signals into fields that a test can poll. An empty lost means that no loss has
// been reported.
struct Client
{
    WebSocketLink link;
    bool opened = false;
    QList<QByteArray> texts;
    QString lost;

    Client()
    {
        QObject::connect(&link, &WebSocketLink::opened, &link, [this] { opened = true; });
        QObject::connect(&link, &WebSocketLink::textReceived, &link, [this](const QByteArray &t) { texts << t; });
        QObject::connect(&link, &WebSocketLink::lost, &link, [this](const QString &why) { lost = why; });
    }
};

} // namespace

TEST(WebSocketLink, HandshakeThenMessagesWholeWhateverTheirFraming)
{
    RawWebSocketPeer server;
    Client client;
    client.link.open(server.url());
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.opened; }, 5000));
    EXPECT_TRUE(server.request.startsWith("GET /socket.io/?EIO=4 HTTP/1.1\r\n"));
    EXPECT_TRUE(server.request.contains("Host: 127.0.0.1:"));

    // The sizes pick the length encodings of a frame: 300 needs the 16-bit form, and 70000, being
    // over 65535, the 64-bit one.
    const QByteArray longText(70000, 'x');
    const QByteArray midText(300, 'y');
    // A ping (0x9) sits between the fragments of one text, which the protocol allows. It must be
    // answered at once without disturbing the text, whose three parts join up as the second
    // message. The pong nobody asked for (0xA) must be ignored.
    server.peer->write(frame(0x1, "4{\"a\":") + frame(0x1, "caf\xc3\xa9", false) + frame(0x9, "beat")
        + frame(0x0, "\xc3\xa9", false) + frame(0x0, "!", true) + frame(0x1, midText) + frame(0x1, longText)
        + frame(0xA, "unasked"));
    // Two frames in one write and one frame over many reads alike.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.texts.size() == 4; }, 5000));
    EXPECT_EQ(client.texts.at(0), QByteArray("4{\"a\":"));
    EXPECT_EQ(client.texts.at(1), QByteArray("caf\xc3\xa9\xc3\xa9!"));
    EXPECT_EQ(client.texts.at(2), midText);
    EXPECT_EQ(client.texts.at(3), longText);

    client.link.sendText("40/table,");
    // Exactly two frames are expected: the pong and the text. An answer to the unasked pong would
    // show up here as one more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clientFrames(server.received).size() == 2; }, 5000));
    const auto sent = clientFrames(server.received);
    EXPECT_EQ(sent.at(0), (QPair<int, QByteArray>(0xA, "beat"))); // the ping answered with its payload
    EXPECT_EQ(sent.at(1), (QPair<int, QByteArray>(0x1, "40/table,")));
    EXPECT_TRUE(client.lost.isEmpty());

    // The server's close is answered with a close and reported once.
    server.peer->write(frame(0x8, QByteArray("\x03\xE8", 2)));
    // The close carried the bytes 03 E8, which is 3 * 256 + 232 = 1000, the code of a normal
    // closure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.lost.isEmpty(); }, 5000));
    EXPECT_EQ(client.lost, QStringLiteral("closed by the server"));
    // The loss may be reported before the server has read the answering close, so the loop runs a
    // little longer.
    QTest::qWait(50);
    EXPECT_EQ(clientFrames(server.received).last().first, 0x8);
}

TEST(WebSocketLink, BrokenHandshakesAndFramesEndTheLink)
{
    struct Case
    {
        const char *label;
        // Stays empty for the wrong accept key, since that link never opens.
        QByteArray frames; // sent once the link is open
        bool wrongAccept = false;
    };
    // The hand-written rows break the header itself. C1 is the final bit, a reserved bit and
    // opcode 1. 81 7F announces a 64-bit length, here 2^40 bytes. Their sizes are given because
    // the zero bytes would otherwise cut the second one short.
    const QList<Case> cases = {
        {"an answer that does not fit the key", {}, true},
        {"a masked frame from the server", frame(0x1, "x", true, true)},
        {"reserved bits", QByteArray("\xC1\x01x", 3)},
        {"a length beyond any message", QByteArray("\x81\x7F\x00\x00\x01\x00\x00\x00\x00\x00", 10)},
        {"a continuation with nothing to continue", frame(0x0, "x")},
        {"a new message inside a fragmented one", frame(0x1, "a", false) + frame(0x1, "b")},
        {"a fragmented ping", frame(0x9, "a", false)},
        {"an unknown opcode", frame(0x3, "a")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs a new server and client, as the one before ended its link.
        RawWebSocketPeer server;
        server.wrongAccept = c.wrongAccept;
        Client client;
        client.link.open(server.url());
        // Either outcome ends the wait, because the bad handshake is lost without ever opening.
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.opened || !client.lost.isEmpty(); }, 5000));
        // A correct frame follows the broken one in the same write. It must not be delivered,
        // which shows that the link stops reading at the first error.
        if (client.opened)
            server.peer->write(c.frames + frame(0x1, "after"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client.lost.isEmpty(); }, 5000));
        EXPECT_TRUE(client.texts.isEmpty());
        EXPECT_FALSE(client.link.isOpen());
    }
}

TEST(WebSocketLink, RefusedConnectionsAreReportedFromTheEventLoop)
{
    // Listening and closing again yields a port number on which nobody listens any more, so the
    // connection is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    Client client;
    client.link.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    EXPECT_TRUE(client.lost.isEmpty()); // never inside open()
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.lost.isEmpty(); }, 5000));
    EXPECT_FALSE(client.opened);

    // An http address in place of ws must also end in a loss, and again only after open() has
    // returned.
    Client unknown;
    unknown.link.open(QUrl(QStringLiteral("http://127.0.0.1:1/")));
    EXPECT_TRUE(unknown.lost.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unknown.lost.isEmpty(); }, 5000));
}

TEST(WebSocketLink, ACloseIsAnsweredWithItsCodeOnlyWhenAPeerMaySendIt)
{
    // Builds the two bytes of a close code, high byte first: 1002 is 0x03EA and gives 03 EA.
    const auto code = [](int value) { return QByteArray().append(char(value >> 8)).append(char(value & 0xFF)); };
    const QByteArray protocolError = code(1002);
    // Each pair is the payload sent and the one expected back. A valid code returns without its
    // reason text, and an empty close gets an empty answer. 1005 and 1006 are reserved for local
    // use and may not be sent, 999, 2000 and 5000 are not usable codes, and a single byte cannot
    // hold a code; all of these are answered with 1002.
    const QList<QPair<QByteArray, QByteArray>> cases = {
        {code(1000) + "bye", code(1000)},
        {code(1001), code(1001)},
        {code(4001) + "kicked", code(4001)},
        {{}, {}},
        {code(999), protocolError},
        {code(1005), protocolError},
        {code(1006), protocolError},
        {code(2000), protocolError},
        {code(5000), protocolError},
        {QByteArray(1, '\x03'), protocolError},
    };
    for (const auto &[sent, answer] : cases) {
        SCOPED_TRACE(sent.toHex().constData());
        RawWebSocketPeer server;
        Client client;
        client.link.open(server.url());
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.opened; }, 5000));
        server.peer->write(frame(0x8, sent));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !clientFrames(server.received).isEmpty(); }, 5000));
        // The answer must be a close frame (0x8) whose payload matches in full, so an echoed
        // reason such as "bye" would fail.
        EXPECT_EQ(clientFrames(server.received).last(), (QPair<int, QByteArray>(0x8, answer)));
    }
}

TEST(WebSocketLink, OutputTheServerDoesNotTakeEndsTheLink)
{
    RawWebSocketPeer server;
    Client client;
    client.link.open(server.url());
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.opened; }, 5000));
    // From here on the sent bytes pile up, first in the system's socket buffers and then in the
    // client.
    server.stopReading();
    const QByteArray message(64 * 1024, 'm');
    // At most 1024 messages of 64 KiB, or 64 MiB, are sent, and the loop stops as soon as the link
    // gives up. Processing events in each round lets the socket write and the loss be reported.
    for (int i = 0; i < 1024 && client.lost.isEmpty(); ++i) {
        client.link.sendText(message);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.lost.isEmpty(); }, 5000));
    EXPECT_EQ(client.lost, QStringLiteral("the server does not read"));
    EXPECT_FALSE(client.link.isOpen());
}
