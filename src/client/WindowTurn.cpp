#include "WindowTurn.h"

#include "Scenes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>
#include <utility>

WindowTurn::WindowTurn(QWindow &window, const Navigator &scenes) : QObject(&window), m_window(window)
{
    connect(&scenes, &Navigator::changed, this, [this, &scenes] { follow(scenes.portrait()); });
}

void WindowTurn::follow(bool portrait)
{
    if (std::exchange(m_portrait, portrait) == portrait)
        return;
    if (!portrait) {
        // Back to the size it had, wherever the player has moved it since.
        if (const std::optional<QRect> before = std::exchange(m_landscape, std::nullopt); before && !isTheScreen())
            place(before->size(), before->center() + (m_window.geometry().center() - m_turnedCentre));
        return;
    }
    // One that the player has already made upright stays as it is.
    if (isTheScreen() || m_window.height() >= m_window.width() || !m_window.screen())
        return;
    const QSize room = m_window.screen()->availableGeometry().size().shrunkBy(m_window.frameMargins());
    QSize turned = m_window.size().transposed();
    if (turned.width() > room.width() || turned.height() > room.height())
        turned.scale(room, Qt::KeepAspectRatio);
    // As a window manager would widen it, but about the same centre.
    turned = turned.expandedTo(m_window.minimumSize());
    m_landscape = m_window.geometry();
    place(turned, m_landscape->center());
}

bool WindowTurn::isTheScreen() const
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    return hints->showIsFullScreen() || hints->showIsMaximized()
        || (m_window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void WindowTurn::place(QSize size, QPoint centre)
{
    const QRect area = m_window.screen() ? m_window.screen()->availableGeometry() : QRect();
    const QMargins frame = m_window.frameMargins();
    QRect client(QPoint(), size);
    client.moveCenter(centre);
    // A frame larger than the area keeps its top left corner, and with it
    // the title bar, inside.
    QRect framed = client.marginsAdded(frame);
    framed.moveLeft(std::max(area.left(), std::min(framed.left(), area.x() + area.width() - framed.width())));
    framed.moveTop(std::max(area.top(), std::min(framed.top(), area.y() + area.height() - framed.height())));
    client = framed.marginsRemoved(frame);
    m_turnedCentre = client.center();
    m_window.setGeometry(client);
}
