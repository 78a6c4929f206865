#pragma once

#include "UiDriver.h"

#include <QDir>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

// How long a picture's state may take to come before the run gives it up: a
// guard against a hang, not a timing. Each picture waits on its screen's
// state; a busy machine only makes the wait longer.
constexpr int shotPatience = 120000;

// The folder the pictures go to, and the count of those that failed.
struct Shots
{
    QDir folder;
    int failures = 0;
    QString only;          // one scene's pictures alone, when set
    QSize size{1280, 720}; // the window of a landscape scene; the app turns it for portrait ones

    void take(UiDriver &app, const QString &name, int settleMs = 700)
    {
        if (app.window() && !app.client().scenes().portrait() && app.window()->size() != size) {
            app.window()->resize(size);
            app.settle(300);
        }
        app.settle(settleMs);
        write(app, name);
    }
    void write(UiDriver &app, const QString &name)
    {
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        if (app.screenshot(path)) {
            std::printf("screenshots: %s\n", qPrintable(path));
        } else {
            std::printf("screenshots: could not write %s\n", qPrintable(path));
            ++failures;
        }
    }
    // Takes name as soon as ready() holds, from now on, whatever the run is
    // doing meanwhile (a settle, another picture), so that a state that comes
    // and goes during them is still pictured; holdMs lets it draw first.
    // Wait for it with taken(), which also stops the watch.
    struct Pending
    {
        bool done = false;
        QPointer<QTimer> watch;
    };
    std::shared_ptr<Pending> takeWhen(UiDriver &app, const QString &name, std::function<bool()> ready, int holdMs = 300)
    {
        auto pending = std::make_shared<Pending>();
        auto *watch = new QTimer(app.window());
        pending->watch = watch;
        watch->setInterval(15);
        Pending *state = pending.get();
        QObject::connect(watch, &QTimer::timeout, watch, [this, &app, name, ready, holdMs, state, watch] {
            if (!ready())
                return;
            watch->stop();
            QTimer::singleShot(holdMs, watch, [this, &app, name, state] {
                write(app, name);
                state->done = true;
            });
        });
        watch->start();
        return pending;
    }
    bool taken(UiDriver &app, const std::shared_ptr<Pending> &pending)
    {
        const bool done = app.waitFor([&] { return pending->done; }, shotPatience);
        delete pending->watch;
        return done;
    }
    void expect(bool ok, const char *what)
    {
        if (!ok) {
            std::printf("screenshots: %s failed\n", what);
            ++failures;
        }
    }
};

// Shuts every popup that is open.
inline void closeAll(UiDriver &app)
{
    for (int i = 0; i < 4 && app.find(QStringLiteral("Close")); ++i) {
        app.tap(QStringLiteral("Close"));
        app.settle(450);
    }
}
