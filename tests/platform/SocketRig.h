/*
 * Connects a SocketManager to a local SocketPeer for tests and turns a namespace's signals into
 * lines of text. A test calls SocketRig::start() before it uses the manager, hangs a SocketWatch
 * on a namespace, and then polls the log through waitFor.
 */
#pragma once

#include "Random.h"
#include "SocketPeer.h"
#include "socketio/SocketManager.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// Writes down what a namespace reports, in order: "connected",
// "disconnected", "error: MESSAGE", and "EVENT: TEXT" for the events named.
struct SocketWatch : QObject
{
    QStringList log;

    // The signal connections end with the watch, their context object. The onText handlers capture
    // it without one, so the watch must outlive the delivery of those events.
    explicit SocketWatch(SocketNamespace *space, const QStringList &events = {})
    {
        connect(space, &SocketNamespace::connected, this, [this] { log << QStringLiteral("connected"); });
        connect(space, &SocketNamespace::disconnected, this, [this] { log << QStringLiteral("disconnected"); });
        connect(space, &SocketNamespace::connectError, this,
            [this](const QString &message) { log << u"error: " + message; });
        for (const QString &event : events)
            space->onText(
                event, [this, event](const QByteArray &text) { log << event + u": " + QString::fromUtf8(text); });
    }

    bool saw(const QString &line) const { return log.contains(line); }
    // Counts repeats, so a test can tell a second "connected" from the first.
    qsizetype seen(const QString &line) const { return log.count(line); }
};

// A loopback peer and a manager for it; the manager goes first.
struct SocketRig
{
    SocketPeer peer;
    Random random{1};
    // Null until start() succeeds. Declared last, because members are destroyed in reverse order.
    std::unique_ptr<SocketManager> manager;

    explicit SocketRig(QStringList peerArguments = {}) : peer(std::move(peerArguments)) { }

    bool start(Clock &clock, const SocketOptions &options = {})
    {
        if (!peer.start())
            return false;
        manager = std::make_unique<SocketManager>(peer.base(), clock, random, options);
        return true;
    }
};

inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000)
{
    // Runs the event loop between checks, without which no socket signal would arrive; returns
    // false on a timeout.
    return QTest::qWaitFor(done, timeoutMs);
}
