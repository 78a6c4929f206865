#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>

// The window system may destroy the program's window outright (as
// `xdotool windowclose` does) instead of asking it to close, and Qt's X11
// platform takes no notice: the program would go on with no window. Seeing
// the window destroyed, this closes it as a close request would, so that the
// render thread lets go of it and the program ends the same way.
class WindowGone final : public QAbstractNativeEventFilter
{
public:
    explicit WindowGone(QWindow &window) : m_window(&window), m_id(window.winId()) { }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QPointer<QWindow> m_window;
    WId m_id;
};
