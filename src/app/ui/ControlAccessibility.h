#pragma once

class QQuickItem;

// What a screen reader meets on the app's controls. Qt 6.4's own accessible
// items leave out what a player who cannot see the screen needs: a button's
// press action does not press it, a disabled control reports itself enabled,
// a checkable one reports no checkable state, and what is hidden or covered
// by a panel over it stays in the tree. One factory mends that for every item
// of every screen; the kit's controls need nothing of their own.
namespace accessibility {

// Before the first window is built; again does nothing.
void install();

// Whether something that takes taps is drawn over the middle of item, as a
// panel over a screen or a chat over its list: a finger there reaches it, not
// item. An item scrolled out of the window is covered when the part of its
// view that shows is.
bool covered(QQuickItem *item);

} // namespace accessibility
