#pragma once

#include "UiDriver.h"

#include <QDir>
#include <QQuickWindow>
#include <QSize>

#include <cstdio>

// The folder the pictures go to, and the count of those that failed.
struct Shots
{
    QDir folder;
    int failures = 0;
    QString only;          // one scene's pictures alone, when set
    QSize size{1280, 720}; // the window of a landscape scene; portrait ones turn it

    void take(UiDriver &app, const QString &name, int settleMs = 700)
    {
        const QSize wanted = app.client().scenes().portrait() ? size.transposed() : size;
        if (app.window() && app.window()->size() != wanted) {
            app.window()->resize(wanted);
            app.settle(300);
        }
        app.settle(settleMs);
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        if (app.screenshot(path)) {
            std::printf("screenshots: %s\n", qPrintable(path));
        } else {
            std::printf("screenshots: could not write %s\n", qPrintable(path));
            ++failures;
        }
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
