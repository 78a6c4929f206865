#include "WindowGone.h"

#include <QLoggingCategory>
#include <QTimer>

#include <xcb/xcb.h>

#include <dlfcn.h>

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

// Mesa's software GL asks for the window's size at the start of every frame
// with XGetGeometry and uses the answer without looking at whether the call
// failed. Once the window has been destroyed from outside it does fail, and
// leaves the size as the stack held it: the frame then drew into a buffer of
// that size and corrupted memory, which crashed the program nearly every time
// its window was destroyed while it still drew its first screens. The render
// thread can begin a frame before the program hears of the destroy, so nothing
// done on hearing of it could prevent that. The program's own XGetGeometry,
// which the driver finds first, makes the same call and answers a failed one
// with a window of no size, which the driver draws nothing into.
// Xlib last: its macros (None, Bool, Status...) would clash with Qt's headers.
#include <X11/Xlib.h>

extern "C" Status XGetGeometry(Display *display, Drawable drawable, Window *root, int *x, int *y, unsigned *width,
    unsigned *height, unsigned *border, unsigned *depth)
{
    using Xlib =
        Status (*)(Display *, Drawable, Window *, int *, int *, unsigned *, unsigned *, unsigned *, unsigned *);
    static const auto xlib = reinterpret_cast<Xlib>(dlsym(RTLD_NEXT, "XGetGeometry"));
    const Status answered = xlib ? xlib(display, drawable, root, x, y, width, height, border, depth) : 0;
    if (!answered) {
        *root = 0;
        *x = *y = 0;
        *width = *height = *border = *depth = 0;
    }
    return answered;
}
