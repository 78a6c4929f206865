#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class Navigator;
class QWindow;

// A desktop window turns with its scene, as a phone does: a landscape window
// takes the portrait shape when a portrait scene opens, and its landscape
// size again when a landscape one follows. The turned window is made small
// enough that it and its frame fit the screen's available area, and is
// placed there whole; the canvas inside scales to whatever size that gives.
// A window that is the screen (a phone's, a maximized or full-screen one)
// is left as it is: the system turns it, if anything does.
class WindowTurn final : public QObject
{
    Q_OBJECT
public:
    // Lives as long as window, its parent.
    WindowTurn(QWindow &window, const Navigator &scenes);

private:
    void follow(bool portrait);
    bool isTheScreen() const;
    // Sets the window's client area to size, its centre at centre as far as
    // the frame then stays inside the available area.
    void place(QSize size, QPoint centre);

    QWindow &m_window;
    bool m_portrait = false;
    // The landscape window before it turned, and the centre the turn gave.
    std::optional<QRect> m_landscape;
    QPoint m_turnedCentre;
};
