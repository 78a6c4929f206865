/*
 * Asks the X server directly where a window lies, what frames it and where the pointer is. Each
 * public call opens a connection of its own to the display in DISPLAY and drops it on return, so
 * no state is kept between calls. A failed connection or a missing reply gives an empty rectangle,
 * false or no point.
 */
#include "XFrame.h"

#include "XcbCalls.h"

using namespace xcbcalls;

namespace {

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The window's ancestor just below the root: the window manager's frame, or
// the window itself where nothing frames it.
xcb_window_t topOf(xcb_connection_t *c, xcb_window_t window)
{
    // Climbs one parent at a time: for a window in a holder in a frame under the root, it returns
    // the frame. A failed query returns the window reached so far.
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
}

QRect rectOf(xcb_connection_t *c, xcb_window_t window)
{
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    // The geometry's own x and y are relative to the parent, which may be a frame, so the window's
    // origin is translated to root coordinates instead.
    const auto at =
        owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootOf(c), 0, 0), nullptr));
    if (!geometry || !at)
        return {};
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

} // namespace

namespace xframe {

QRect clientRect(quint32 window)
{
    const Connection connection = xcbcalls::connect(nullptr);
    if (xcb_connection_has_error(connection.get()))
        return {};
    return rectOf(connection.get(), window);
}

QRect outerRect(quint32 window)
{
    const Connection connection = xcbcalls::connect(nullptr);
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c))
        return {};
    const xcb_window_t top = topOf(c, window);
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    if (!geometry)
        return {};
    // Relative to its parent, the root; the border lies outside the size.
    const int border = geometry->border_width;
    // A 640x480 window with a border of 1 takes 642x482; x and y already name the border's outer
    // corner.
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

bool windowManagerUp()
{
    const Connection connection = xcbcalls::connect(nullptr);
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c))
        return false;
    return !property(c, rootOf(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
}

std::optional<QPoint> pointerAt(quint32 window, QPoint point)
{
    const Connection connection = xcbcalls::connect(nullptr);
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c))
        return std::nullopt;
    // The server handles one connection's requests in order, so the queries below see the pointer
    // after this move.
    xcb_warp_pointer(
        c, XCB_WINDOW_NONE, rootOf(c), 0, 0, 0, 0, static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()));
    const auto pointer = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, window), nullptr));
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!pointer || !geometry || !pointer->same_screen)
        return std::nullopt;
    // Over the window's frame, and inside its drawn area: not on a title
    // bar, nor under another window.
    const auto over = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr));
    const QPoint inside(pointer->win_x, pointer->win_y);
    // The root's child under the pointer must be this window's own top ancestor, otherwise another
    // window covers the spot. For a width of 100, x may run from 0 to 99.
    if (!over || over->child != topOf(c, window) || !QRect(0, 0, geometry->width, geometry->height).contains(inside))
        return std::nullopt;
    return inside;
}

} // namespace xframe
