#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

// What the X server that DISPLAY names says of a top-level window of the
// program, whatever the program believes. Empty answers where the display
// does not answer.
namespace xframe {

// Where the window's drawn area lies on the screen.
QRect clientRect(quint32 window);
// The whole rectangle the window takes on the screen: its window manager's
// frame where it has one, with the frame's borders.
QRect outerRect(quint32 window);
// Whether a window manager has announced itself.
bool windowManagerUp();
// Moves the pointer to point on the screen, as a hand would. The server keeps
// the pointer on the screen: the answer is where the pointer went in the
// window's drawn area, or nothing when it is not there.
std::optional<QPoint> pointerAt(quint32 window, QPoint point);

} // namespace xframe
