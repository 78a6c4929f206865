#pragma once

#include <QString>

// Asks the top-level windows of process pid on the X display to close, the way
// a window manager does when the player presses the title bar's close button:
// a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind, sent to each mapped
// window whose _NET_WM_PID is pid and that takes that protocol, framed by a
// window manager or not. The window itself stays for the program to handle. Returns how many windows
// were asked, or -1 when the display does not answer.
int closeWindowsOf(const QString &display, qint64 pid);

// Destroys those same windows outright, as `xdotool windowclose` does: the
// program is not asked, and finds its window gone. Returns how many were
// destroyed, or -1 when the display does not answer.
int destroyWindowsOf(const QString &display, qint64 pid);
