/*
 * Feeds texts to socketio::parsePacket and socketio::parseOpen and checks what comes back, with no
 * network involved. The first test takes Qt's JSON reader as its reference for event arguments,
 * the second a table of packet types, and the last probes the limits on an opening packet. Each
 * case is parsed on its own, so no state passes from one to the next.
 */
#include "socketio/SocketPacket.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// Event packets are read straight from their bytes; what the reader makes of
// them must be what Qt's general JSON reader makes of the well-formed ones.
TEST(SocketPacket, EventsReadAsTheGeneralReaderReadsThem)
{
    // The flag says whether parsePacket must accept the payload; it is written by hand because
    // Qt's reader is more lenient in places. In the raw literals a backslash reaches the parser as
    // typed, while the tab and \xff rows are ordinary literals, so that the real bytes are sent.
    const QList<QPair<QByteArray, bool>> cases = {
        {R"(["ander_bahar_status","{\"code\":200,\"game_data\":[{\"id\":\"7\"}]}"])", true},
        {R"(["e","a\\b\/c\n\t\r\b\f"])", true}, {R"(["e","caf\u00e9 \u00E9","\ud83d\ude00","😀 Asha"])", true},
        {R"( [ "e" , "" ] )", true}, {R"(["e","\"","\\","\u0041"])", true},
        {R"(["e","plain","\"quoted\" and long enough to be cut","z"])", true}, {R"(["e",{"seat":3},"x"])", true},
        {R"(["e",42])", true}, {R"(["e",true,null])", true}, {R"(["e","cut off)", false},
        {R"(["e","bad \x escape"])", false}, // Qt's reader lets this one through
        {R"(["e","short \u12"])", false}, {R"(["e","not hex \u12g4"])", false}, {"[\"e\",\"raw\ttab\"]", false},
        {R"(["e","x"] trailing)", false}, {R"(["e","x",])", false}, {R"(["e",{"seat":3])", false},
        {"[\"e\",\"\xff\xfe not UTF-8\"]", false}, // Qt puts replacement characters in
    };
    for (const auto &[payload, valid] : cases) {
        QString reason;
        // The prefix makes the payload an event (type 2) in the namespace "/table". The general
        // reader gets the bare payload, since the prefix is not JSON.
        const QByteArray text = "2/table," + payload;
        const auto packet = socketio::parsePacket(text, reason);
        const QJsonDocument general = QJsonDocument::fromJson(payload);
        // This must be an ASSERT: it leaves the test on a mismatch, so the code below never
        // dereferences an empty result.
        ASSERT_EQ(packet.has_value(), valid) << payload.constData() << " " << qPrintable(reason);
        if (!valid)
            continue;
        // eventArgs() leaves the event name out, so the name is put back in front before
        // comparing. For ["e",42] the arguments are [42], and the rebuilt array is ["e",42] again.
        QJsonArray read = packet->eventArgs();
        read.prepend(packet->eventName);
        EXPECT_EQ(read, general.array()) << payload.constData();
        EXPECT_EQ(packet->nsp, QStringLiteral("/table"));
        // A text handler gets a string's own text and anything else as its JSON.
        const QJsonValue first = general.array().at(1);
        // For the argument "\"" first must hold the single unescaped quote character, but for 42
        // it holds the JSON text 42. The last branch wraps such a text in brackets because a
        // QJsonDocument has an array or an object at its root, not a bare number or boolean.
        if (first.isString())
            EXPECT_EQ(packet->first, first.toString().toUtf8()) << payload.constData();
        else if (first.isObject())
            EXPECT_EQ(QJsonDocument::fromJson(packet->first).object(), first.toObject()) << payload.constData();
        else if (first.isNull() || first.isUndefined())
            EXPECT_TRUE(packet->first.isEmpty()) << payload.constData();
        else
            EXPECT_EQ(QJsonDocument::fromJson("[" + packet->first + "]").array().at(0), first) << payload.constData();
    }
}

TEST(SocketPacket, ReadsEachTypeAndRefusesWhatDoesNotFitIt)
{
    // Where ok is false, the type, nsp and detail of a row are only fillers and are never
    // compared.
    struct Case
    {
        QByteArray text;
        bool ok;
        socketio::PacketType type;
        const char *nsp;
        const char *detail; // the sid, the error message or the event name
    };
    using socketio::PacketType;
    // A packet without a namespace belongs to "/", as the "root" row shows. In 2/t,12["go",1] the
    // digits before the array are an acknowledgement id and must not disturb the event name. An
    // event needs an array that starts with a non-empty string, and binary events (type 5) are
    // refused.
    const QList<Case> cases = {
        {R"(0/ludo,{"sid":"abc"})", true, PacketType::Connect, "/ludo", "abc"},
        {R"(0{"sid":"root"})", true, PacketType::Connect, "/", "root"},
        {R"(0/ludo,{"sid":5})", false, PacketType::Connect, "", ""},
        {R"(4/ludo,{"message":"not allowed"})", true, PacketType::ConnectError, "/ludo", "not allowed"},
        {R"(4/ludo,"plain refusal")", true, PacketType::ConnectError, "/ludo", "plain refusal"},
        {"1/ludo,", true, PacketType::Disconnect, "/ludo", ""},
        {R"(2/t,12["go",1])", true, PacketType::Event, "/t", "go"},
        {R"(2/t,[1,"go"])", false, PacketType::Event, "", ""},
        {R"(2/t,[""])", false, PacketType::Event, "", ""},
        {R"(2/t,[])", false, PacketType::Event, "", ""},
        {R"(2/t,{"go":1})", false, PacketType::Event, "", ""},
        {"2/t,", false, PacketType::Event, "", ""},
        {R"(3/t,1[true])", true, PacketType::Ack, "/t", ""},
        {R"(5/t,1-["bin",{"_placeholder":true,"num":0}])", false, PacketType::Event, "", ""},
        {"9", false, PacketType::Event, "", ""},
        {"", false, PacketType::Event, "", ""},
    };
    for (const Case &c : cases) {
        QString reason;
        const auto packet = socketio::parsePacket(c.text, reason);
        ASSERT_EQ(packet.has_value(), c.ok) << c.text.constData();
        if (!packet) {
            // A refusal has to say why, and it ends the case here because there is no packet to
            // look into.
            EXPECT_FALSE(reason.isEmpty());
            continue;
        }
        EXPECT_EQ(packet->type, c.type) << c.text.constData();
        EXPECT_EQ(packet->nsp, QLatin1String(c.nsp));
        // One column checks three fields. Disconnect and Ack fall through to eventName, which must
        // be empty for them, so "1/ludo," expects "".
        const QString detail = packet->type == PacketType::Connect ? packet->sid
            : packet->type == PacketType::ConnectError             ? packet->errorMessage
                                                                   : packet->eventName;
        EXPECT_EQ(detail, QLatin1String(c.detail)) << c.text.constData();
    }
}

TEST(SocketPacket, OpenPacketNeedsItsIdAndHeartbeat)
{
    // parseOpen takes only the JSON, without a packet type digit in front. The unused "upgrades"
    // list must not get in its way.
    const auto open = socketio::parseOpen(R"({"sid":"x1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->sid, QStringLiteral("x1"));
    // The two times are added because together they are how long a client waits for a ping before
    // it gives the connection up: 25000 + 20000 = 45000 ms.
    EXPECT_EQ(open->pingInterval + open->pingTimeout, 45000);
    // 4294967296 is 2^32 and would become 0 in 32 bits. 2147483647 fits an int, but the sum of two
    // does not. An interval of 300001 is one past the largest accepted.
    for (const QByteArray text :
        {R"({"sid":"x1","pingInterval":25000})", R"({"pingInterval":1,"pingTimeout":1})", R"(["sid"])", "{",
            // a heartbeat no server means, which the watchdog would wrap or overflow
            R"({"sid":"x1","pingInterval":4294967296,"pingTimeout":1000})",
            R"({"sid":"x1","pingInterval":2147483647,"pingTimeout":2147483647})",
            R"({"sid":"x1","pingInterval":25000,"pingTimeout":1e300})",
            R"({"sid":"x1","pingInterval":300001,"pingTimeout":20000})"})
        EXPECT_FALSE(socketio::parseOpen(text)) << text.constData();
    // Both times at 300000 still pass, which pins the interval's limit exactly between this value
    // and the 300001 refused above.
    EXPECT_TRUE(socketio::parseOpen(R"({"sid":"x1","pingInterval":300000,"pingTimeout":300000})"));
}
