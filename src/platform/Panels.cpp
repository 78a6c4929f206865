/*
 * Shows one panel at a time and keeps at most one more waiting. Opening a panel closes the current
 * one first, and a normal close then opens the waiting one, while leaving drops it.
 */
#include "Panels.h"

#include "Routine.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcPanels, "cardroom.panels")

bool Panels::open(const QString &name, const QVariantMap &arguments)
{
    const auto found = m_entries.constFind(name);
    if (found == m_entries.constEnd()) {
        qCWarning(lcPanels).noquote() << "no panel named" << name;
        return false;
    }
    // Reached only once the name is known, so an unknown name leaves the open panel in place.
    closeNow();
    m_current = name;
    m_view = found->view;
    m_manager = found->factory ? found->factory(this, arguments) : nullptr;
    emit changed();
    return true;
}

void Panels::openNext(const QString &name, const QVariantMap &arguments)
{
    if (m_current.isEmpty()) {
        open(name, arguments);
        return;
    }
    m_next = name;
    m_nextArguments = arguments;
}

void Panels::close()
{
    closeNow();
    // The waiting name is emptied before open() runs, so a panel queued while this one opens is
    // not lost.
    if (!m_next.isEmpty())
        open(std::exchange(m_next, QString()), std::exchange(m_nextArguments, {}));
}

void Panels::leave()
{
    m_next.clear();
    m_nextArguments.clear();
    closeNow();
}

void Panels::closeNow()
{
    if (m_current.isEmpty())
        return;
    QObject *previous = m_manager;
    // The properties are cleared and announced before the manager goes, so that bound views can
    // let go of it first. Its routines end at once, the object when the event loop next deletes.
    m_current.clear();
    m_view.clear();
    m_manager = nullptr;
    emit changed();
    if (previous) {
        stopRoutines(previous);
        previous->deleteLater();
    }
}
