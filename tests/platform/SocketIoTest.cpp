/*
 * Checks that namespaces sharing one connection join, exchange events, get refused and fall silent
 * independently of how the others fare. SocketRig supplies the server and usually the manager,
 * which hands out a namespace by name. SocketWatch logs what a namespace reports as lines such as
 * "connected" or "echo: 42". Each test attaches its listeners right after asking for a namespace,
 * before waitFor lets the replies in, and then compares the whole log, so an extra or misplaced
 * line fails too.
 */
#include "SocketRig.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

// Against a real socket.io server on loopback: joining, events both ways,
// refused namespaces, frames outside the protocol and closing.
namespace {

const QString table = QStringLiteral("/table");

} // namespace

TEST(SocketIo, EachNamespaceJoinsWithTheSidTheServerKnows)
{
    SystemClock clock;
    SocketRig rig;
    ASSERT_TRUE(rig.start(clock));
    for (const QString &name : {QStringLiteral("/"), table}) {
        SocketNamespace *space = rig.manager->socket(name);
        SocketWatch watch(space, {QStringLiteral("whoami")});
        // Asks only once connected, when the sid is known. The watch is the context object, so
        // this connection ends with it at the close of each pass.
        QObject::connect(
            space, &SocketNamespace::connected, &watch, [space] { space->emitEvent(QStringLiteral("whoami")); });
        ASSERT_TRUE(waitFor([&] { return watch.log.size() == 2; })) << name.toStdString();
        EXPECT_FALSE(space->sid().isEmpty());
        EXPECT_EQ(watch.log, QStringList({QStringLiteral("connected"), u"whoami: " + space->sid()}));
    }
    // An empty name means the main namespace, and asking again returns the same object instead of
    // a second one.
    EXPECT_EQ(rig.manager->socket(QString()), rig.manager->socket(QStringLiteral("/")));
}

TEST(SocketIo, EventsCarryTextNumbersAndObjectsBothWays)
{
    // What is sent, and the text the watch should log for it when the server echoes it.
    struct Case
    {
        QJsonValue argument; // undefined: the event has none
        QString text;
    };
    const QList<Case> cases = {
        {QStringLiteral("ander_bahar_timer"), QStringLiteral("ander_bahar_timer")},
        {42, QStringLiteral("42")},
        {2.5, QStringLiteral("2.5")},
        {QJsonObject{{QStringLiteral("seat"), 3}, {QStringLiteral("name"), QStringLiteral("Asha")}},
            QStringLiteral(R"({"name":"Asha","seat":3})")},
        {QJsonArray{1, QStringLiteral("two")}, QStringLiteral(R"([1,"two"])")},
        {QJsonValue::Undefined, QString()},
    };
    SystemClock clock;
    SocketRig rig;
    ASSERT_TRUE(rig.start(clock));
    SocketNamespace *space = rig.manager->socket(table);
    // Keeps the arguments as JSON values, since the log cannot tell the number 42 from the text
    // "42".
    QList<QJsonArray> echoed;
    space->on(QStringLiteral("echo"), [&](const QJsonArray &args) { echoed << args; });
    SocketWatch watch(space, {QStringLiteral("echo")});
    // Sent before the namespace is connected: kept until it is.
    for (const Case &row : cases) {
        if (row.argument.isUndefined())
            space->emitEvent(QStringLiteral("echo"));
        else
            space->emitEvent(QStringLiteral("echo"), row.argument);
    }
    ASSERT_TRUE(waitFor([&] { return echoed.size() == cases.size(); }));
    ASSERT_EQ(watch.log.first(), QStringLiteral("connected"));
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &row = cases[i];
        // The first line is "connected", so case 0 stands at index 1. This also proves that the
        // queued events went out in the order they were emitted.
        EXPECT_EQ(watch.log[i + 1], u"echo: " + row.text) << i;
        EXPECT_EQ(echoed[i], row.argument.isUndefined() ? QJsonArray() : QJsonArray{row.argument}) << i;
    }
    space->emitEvent(QStringLiteral("echo"), QStringLiteral("after connect"));
    EXPECT_TRUE(waitFor([&] { return watch.saw(QStringLiteral("echo: after connect")); }));
    // A record written as JSON text goes out as it stands.
    space->emitJson(QStringLiteral("echo"), QStringLiteral(R"({"user_id":"101","token":"t"})"));
    // Six cases, "after connect" and this record make eight echoes.
    ASSERT_TRUE(waitFor([&] { return echoed.size() == cases.size() + 2; }));
    const QJsonObject record{
        {QStringLiteral("user_id"), QStringLiteral("101")}, {QStringLiteral("token"), QStringLiteral("t")}};
    // The record comes back as an object, so it was not sent as a quoted string.
    EXPECT_EQ(echoed.last(), QJsonArray{record});
}

TEST(SocketIo, ARefusedNamespaceReportsOnlyTheErrorAndTheOthersGoOn)
{
    struct Case
    {
        QString name;
        QString token;
        QString outcome;
    };
    const QList<Case> cases = {
        {QStringLiteral("/nowhere"), QString(), QStringLiteral("error: Invalid namespace")},
        {QStringLiteral("/private"), QStringLiteral("guess"), QStringLiteral("error: not allowed")},
        {QStringLiteral("/private"), QStringLiteral("letmein"), QStringLiteral("connected")},
    };
    SystemClock clock;
    SocketRig rig;
    // Starts the server alone, because each row builds a manager of its own and must join afresh
    // with its own token.
    ASSERT_TRUE(rig.peer.start());
    for (const Case &row : cases) {
        SocketManager manager(rig.peer.base(), clock, rig.random);
        SocketNamespace *space = manager.socket(row.name);
        // Set before the event loop turns, so that the token is there when the namespace asks to
        // join.
        if (!row.token.isEmpty())
            space->setAuth(QJsonObject{{QStringLiteral("token"), row.token}});
        // Shares the manager with the namespace under test and shows that a refusal leaves the
        // connection usable.
        SocketNamespace *other = manager.socket(table);
        SocketWatch watch(space);
        SocketWatch otherWatch(other, {QStringLiteral("echo")});
        other->emitEvent(QStringLiteral("echo"), QStringLiteral("still here"));
        ASSERT_TRUE(waitFor([&] { return !watch.log.isEmpty() && otherWatch.saw(QStringLiteral("echo: still here")); }))
            << row.name.toStdString();
        // A second round trip on the shared connection: anything late has arrived by then.
        other->emitEvent(QStringLiteral("echo"), QStringLiteral("again"));
        ASSERT_TRUE(waitFor([&] { return otherWatch.saw(QStringLiteral("echo: again")); }));
        // Exactly one line: a refusal brings no "connected" or "disconnected" besides its error.
        EXPECT_EQ(watch.log, QStringList{row.outcome}) << row.name.toStdString();
    }
}

TEST(SocketIo, NothingIsHeardAfterCloseEvenFromInsideAHandler)
{
    // Closing and deleting the manager are both tried from inside a running handler.
    for (const bool destroy : {false, true}) {
        SystemClock clock;
        SocketRig rig;
        ASSERT_TRUE(rig.start(clock));
        SocketNamespace *space = rig.manager->socket(table);
        QStringList late;
        bool ended = false;
        QObject::connect(space, &SocketNamespace::connected, [space] { space->emitEvent(QStringLiteral("flood")); });
        QObject::connect(space, &SocketNamespace::disconnected, [&] { late << QStringLiteral("disconnected"); });
        space->on(QStringLiteral("tick"), [&, destroy](const QJsonArray &) {
            if (ended)
                late << QStringLiteral("tick");
            // Set before the manager goes. Nothing captured may be used after the reset below, as
            // the handler itself can be destroyed with its namespace.
            ended = true;
            if (destroy)
                rig.manager.reset();
            else
                rig.manager->close();
        });
        // Registered after the closing handler for the same event, so it would run next for that
        // very tick; even this one call counts as late.
        space->on(QStringLiteral("tick"), [&](const QJsonArray &) { late << QStringLiteral("second handler"); });
        ASSERT_TRUE(waitFor([&] { return ended; }));
        QTest::qWait(200); // ticks come every 10 ms while the server still sends
        // The list also covers the disconnected signal, which must not follow a close the client
        // asked for itself.
        EXPECT_EQ(late, QStringList()) << (destroy ? "deleted" : "closed");
    }
}
