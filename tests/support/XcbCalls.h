#pragma once

// Small helpers over xcb's replies, for the tests' own talks with the X server.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace xcbcalls {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> owned(T *reply)
{
    return Reply<T>(reply, &std::free);
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// A connection of the test's own to the display that DISPLAY names when
// display is empty; check it with xcb_connection_has_error.
inline Connection connect(const char *display)
{
    return Connection(xcb_connect(display, nullptr), &xcb_disconnect);
}

inline xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of a window's property, none when it has none.
inline std::vector<uint32_t> property(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const auto reply =
        owned(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *first = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(first, first + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace xcbcalls
