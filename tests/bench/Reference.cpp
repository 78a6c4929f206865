/*
 * Shows one QML file in a 1280 by 720 window, without the app's client, and measures it. One run
 * reports the first frame and the peak memory, the other the main-thread cost of each frame. Both
 * hang their timers on the view and delete it before they quit the loop.
 */
#include "Modes.h"
#include "Probes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>

namespace {

QQuickView *showView(const QString &file)
{
    auto *view = new QQuickView;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/bench/") + file));
    view->resize(1280, 720);
    view->show();
    return view;
}

} // namespace

int referenceWindow()
{
    QQuickView *view = showView(QStringLiteral("Reference.qml"));
    QObject::connect(
        view, &QQuickWindow::frameSwapped, view, [] { probes::say(QStringLiteral("frame")); },
        Qt::SingleShotConnection);
    // Let it settle, as the app's tour does, before reading its peak.
    QTimer::singleShot(1500, view, [view] {
        probes::say(QStringLiteral("peak_kib %1").arg(probes::peakResidentKiB()));
        delete view;
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}

int bareImages(int ms)
{
    QQuickView *view = showView(QStringLiteral("BareImages.qml"));
    // The view is its parent, so deleting the view frees it too; the readings have to be printed
    // before that.
    auto *frames = new probes::FrameTimes(*view);
    QTimer::singleShot(500, view, [frames] { frames->start(); });
    // Recording begins 500 ms after the timers are set, to leave loading out; with ms at 4000 it
    // stops at 4500.
    QTimer::singleShot(500 + ms, view, [view, frames] {
        frames->stop();
        probes::say(QStringLiteral("frames %1").arg(frames->micros().size()));
        probes::say(QStringLiteral("p50_ms %1 p90_ms %2 max_ms %3")
                        .arg(frames->percentileMs(50))
                        .arg(frames->percentileMs(90))
                        .arg(frames->percentileMs(100)));
        probes::say(QStringLiteral("p99_ms %1").arg(frames->percentileMs(99), 0, 'f', 3));
        delete view;
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
