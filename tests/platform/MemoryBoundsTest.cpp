// What a hostile server can make the client hold: each test floods it and
// reads the resident set before and after.
#include "Http.h"
#include "HttpFront.h"
#include "RawWebSocketPeer.h"
#include "Resident.h"
#include "Routine.h"
#include "socketio/SocketManager.h"
#include "socketio/WebSocketLink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>

// AddressSanitizer keeps freed memory aside, up to 256 MiB, to catch a use
// after free; a flood frees that much and more, which would hide any bound.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}

namespace {

// Growth in MiB a bounded client stays under, with room for a loaded machine.
constexpr double Margin = 48;
const QByteArray PingPayload(124, 'p');

struct Caller : QObject
{
    std::optional<HttpResult> result;
    Routine fetch(Http &http, QUrl url) { result = co_await http.get(url); }
    Routine send(Http &http, QUrl url) { result = co_await http.post(url, Form(), {}); }
};

void record(double grown)
{
    ::testing::Test::RecordProperty("resident_growth_mib", QString::number(grown, 'f', 1).toStdString());
    std::printf("resident growth: %.1f MiB\n", grown);
}

// Stops reading, floods 96 MiB of one frame at the client until the flood is
// out or ended() holds, and returns how far the resident set grew meanwhile.
double floodGrowth(RawWebSocketPeer &server, const QByteArray &frame, const std::function<bool()> &ended)
{
    server.stopReading();
    const double before = residentMiB();
    server.flood(frame, 96 * 1024 * 1024);
    EXPECT_TRUE(spinUntil([&] { return server.floodDone() || ended(); }, 60000)) << "the flood never ended";
    const double grown = residentMiB() - before;
    record(grown);
    return grown;
}

} // namespace

// 96 MiB of pings from a server that reads nothing: one pong is owed at a
// time, the rest are not queued.
TEST(MemoryBounds, WebSocketPingsFromAServerThatDoesNotRead)
{
    RawWebSocketPeer server;
    WebSocketLink link;
    bool opened = false;
    QString lost;
    QObject::connect(&link, &WebSocketLink::opened, &link, [&] { opened = true; });
    QObject::connect(&link, &WebSocketLink::lost, &link, [&](const QString &why) { lost = why; });
    link.open(server.url());
    ASSERT_TRUE(spinUntil([&] { return opened; }, 5000));
    EXPECT_LT(floodGrowth(server, frame(0x9, 'p' + PingPayload), [&] { return !lost.isEmpty(); }), Margin);
    EXPECT_TRUE(lost.isEmpty()) << lost.toStdString();
}

// The same with Engine.IO's own pings, which ask for a pong message each.
TEST(MemoryBounds, EngineIoPingsFromAServerThatDoesNotRead)
{
    RawWebSocketPeer server;
    SystemClock clock;
    Random random(1);
    SocketManager manager(server.base(), clock, random);
    manager.open();
    ASSERT_TRUE(spinUntil([&] { return server.peer && server.request.contains("\r\n\r\n"); }, 5000));
    server.peer->write(frame(0x1, R"(0{"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})"));
    ASSERT_TRUE(spinUntil([&] { return manager.isOpen(); }, 5000));
    EXPECT_LT(floodGrowth(server, frame(0x1, '2' + PingPayload), [&] { return !manager.isOpen(); }), Margin);
    EXPECT_TRUE(manager.isOpen());
}

namespace {

// Makes one call of 200 MiB from a server that floods it; returns the result
// once the call ends, and checks how far the resident set grew and how much
// the server got to send: the bound, and what loopback's buffers hold on
// either side.
HttpResult floodedCall(HttpFront::Mode mode, HttpFront::Framing framing, bool post)
{
    HttpFront front(mode);
    front.hugeBytes = 200 * 1024 * 1024;
    front.framing = framing;
    Http http;
    Caller caller;
    const double before = residentMiB();
    if (post)
        caller.send(http, front.url("/api/User/profile"));
    else
        caller.fetch(http, front.url("/uploads/post/huge.png"));
    EXPECT_TRUE(spinUntil([&] { return caller.result.has_value(); }, 60000)) << "the call never ended";
    const double grown = residentMiB() - before;
    record(grown);
    EXPECT_LT(grown, Margin);
    EXPECT_LT(front.hugeTaken, 32 * 1024 * 1024) << "taken on after the call gave up";
    return caller.result.value_or(HttpResult());
}

} // namespace

// A 200 MiB reply is dropped once past the bound, and the transfer stops
// there, however the body is framed and whether it answers a post or a get.
TEST(MemoryBounds, AHugeReplyBody)
{
    using Framing = HttpFront::Framing;
    const std::pair<Framing, const char *> framings[] = {{Framing::Close, "up to the close"},
        {Framing::Chunks, "in chunks"}, {Framing::OneChunk, "in one chunk"}, {Framing::Declared, "declared"}};
    for (const auto &[framing, name] : framings) {
        for (const bool post : {false, true}) {
            SCOPED_TRACE(std::string(name) + (post ? ", post" : ", get"));
            const HttpResult result = floodedCall(HttpFront::Mode::Huge, framing, post);
            EXPECT_TRUE(result.ok);
            EXPECT_TRUE(result.body.isEmpty());
            EXPECT_EQ(result.error, QStringLiteral("reply too large"));
        }
    }
}

// 200 MiB of header lines: a head past 64 KiB is malformed, and no more is read.
TEST(MemoryBounds, AHugeReplyHead)
{
    EXPECT_FALSE(floodedCall(HttpFront::Mode::HugeHead, HttpFront::Framing::Declared, false).ok);
}
