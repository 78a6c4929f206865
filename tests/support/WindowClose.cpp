/*
 * Walks the window tree of each screen on the display and ends the windows of one process, either
 * by asking or by destroying them. Both public calls share endWindowsOf, which opens its own
 * connection, looks up the atoms once and hands each root to the recursive endUnder. A window
 * counts only when the server reports no error for its request.
 */
#include "WindowClose.h"

#include "XcbCalls.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

using namespace xcbcalls;

bool ownedBy(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom, qint64 pid)
{
    // A window without the property gives an empty list and so matches no process.
    const std::vector<uint32_t> values = property(connection, window, pidAtom, XCB_ATOM_CARDINAL);
    return !values.empty() && values.front() == pid;
}

bool takes(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t protocol)
{
    const std::vector<uint32_t> values = property(connection, window, protocols, XCB_ATOM_ATOM);
    return std::find(values.begin(), values.end(), protocol) != values.end();
}

bool mapped(xcb_connection_t *connection, xcb_window_t window)
{
    const auto reply =
        owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

namespace {

struct Atoms
{
    xcb_atom_t protocols, deleteWindow, pid;
};

enum class Ending { Ask, Destroy };

// Ends window and the windows under it: under a window manager the program's
// window sits in the manager's frame, not straight under the root.
int endUnder(xcb_connection_t *c, const Atoms &atoms, xcb_window_t parent, qint64 pid, Ending ending)
{
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
    if (!tree)
        return 0;
    const std::span<const xcb_window_t> windows(
        xcb_query_tree_children(tree.get()), static_cast<size_t>(xcb_query_tree_children_length(tree.get())));
    int ended = 0;
    for (const xcb_window_t window : windows) {
        // Skipping the whole subtree loses nothing: a window is viewable only when all its
        // ancestors are mapped too.
        if (!mapped(c, window))
            continue;
        // Only a window that fails the test is searched further. A match ends the descent there,
        // so windows nested inside it are not ended or counted separately.
        if (!ownedBy(c, window, atoms.pid, pid) || !takes(c, window, atoms.protocols, atoms.deleteWindow)) {
            ended += endUnder(c, atoms, window, pid, ending);
            continue;
        }
        // The checked requests below wait for the server's verdict, so each has been handled
        // before the window is counted and before the connection closes.
        Reply<xcb_generic_error_t> error(nullptr, &std::free);
        if (ending == Ending::Destroy) {
            error = owned(xcb_request_check(c, xcb_destroy_window_checked(c, window)));
        } else {
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = atoms.protocols;
            message.data.data32[0] = atoms.deleteWindow;
            message.data.data32[1] = XCB_CURRENT_TIME;
            // With an empty event mask the server delivers the event to the client that created
            // the window, whatever events that client selected.
            error = owned(xcb_request_check(c,
                xcb_send_event_checked(
                    c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message))));
        }
        if (!error)
            ++ended;
    }
    return ended;
}

int endWindowsOf(const QString &display, qint64 pid, Ending ending)
{
    const Connection connection = xcbcalls::connect(display.toLocal8Bit().constData());
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c))
        return -1;
    // A name that no client has registered yet comes back as XCB_ATOM_NONE; without _NET_WM_PID,
    // for example, no window matches and the result is 0, not -1.
    const Atoms atoms{atom(c, "WM_PROTOCOLS"), atom(c, "WM_DELETE_WINDOW"), atom(c, "_NET_WM_PID")};
    int ended = 0;
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(c)); screens.rem; xcb_screen_next(&screens))
        ended += endUnder(c, atoms, screens.data->root, pid, ending);
    return ended;
}

} // namespace

int closeWindowsOf(const QString &display, qint64 pid)
{
    return endWindowsOf(display, pid, Ending::Ask);
}

int destroyWindowsOf(const QString &display, qint64 pid)
{
    return endWindowsOf(display, pid, Ending::Destroy);
}
