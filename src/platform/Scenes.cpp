/*
 * Looks up scenes by name or alias and switches between them. A request is only noted at first;
 * the switch runs from a zero timer, builds the new manager, announces it, retires the old one and
 * then enters the new. Pause and resume go to the current manager.
 */
#include "Scenes.h"

#include "Routine.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcScenes, "cardroom.scenes")

const SceneRegistry::Entry *SceneRegistry::find(const QString &name) const
{
    const auto found = m_entries.constFind(resolve(name));
    return found == m_entries.constEnd() ? nullptr : &*found;
}

Navigator::Navigator(const SceneRegistry &registry, QObject *parent) : QObject(parent), m_registry(registry) { }

bool Navigator::open(const QString &name)
{
    if (!m_registry.contains(name)) {
        qCWarning(lcScenes).noquote() << "no scene named" << name;
        return false;
    }
    // A name already waiting means a timer is already set. Opening A and then B in one turn
    // therefore switches once, to B.
    const bool queued = !m_pending.isEmpty();
    m_pending = name;
    if (!queued)
        QTimer::singleShot(0, this, [this] { switchTo(std::exchange(m_pending, QString())); });
    return true;
}

void Navigator::switchTo(const QString &name)
{
    const SceneRegistry::Entry *entry = m_registry.find(name);
    if (!entry)
        return;
    qCInfo(lcScenes).noquote() << "scene" << name;
    Scene *previous = m_manager;
    m_manager = entry->factory ? entry->factory(this) : nullptr;
    // Keeps the name asked for, even when it is an alias.
    m_current = name;
    m_view = entry->view;
    m_orientation = entry->orientation;
    emit changed();
    // The old view may still hold the old manager until the event loop turns:
    // its timeline ends now, the object itself a moment later.
    if (previous) {
        stopRoutines(previous);
        previous->deleteLater();
    }
    // Entered last, once the view has been announced and the old routines have stopped.
    if (m_manager)
        m_manager->enter();
    emit opened(name);
}

void Navigator::pauseAll()
{
    m_paused = true;
    if (m_manager)
        m_manager->pause();
}

void Navigator::resumeAll()
{
    // Clears the flag as it tests it, so a second resume in a row does nothing.
    if (!std::exchange(m_paused, false))
        return;
    if (m_manager)
        m_manager->resume();
}
