#include "WindowGone.h"

#include <QLoggingCategory>
#include <QTimer>

#include <xcb/xcb.h>

#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcClient)

bool WindowGone::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != QByteArrayLiteral("xcb_generic_event_t") || !m_window)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window != m_id)
        return false;
    qCInfo(lcClient) << "the window was destroyed from outside: closing";
    // Not from within the platform's own event handling.
    QWindow *window = std::exchange(m_window, nullptr);
    QTimer::singleShot(0, window, [window] { window->close(); });
    return false;
}
