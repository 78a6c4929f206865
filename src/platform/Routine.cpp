#include "Routine.h"

#include <QLoggingCategory>

#include <vector>

Q_LOGGING_CATEGORY(lcRoutine, "cardroom.routine")

RoutineScope *RoutineScope::of(QObject *owner)
{
    const auto children = owner->children();
    for (QObject *child : children) {
        if (auto *scope = dynamic_cast<RoutineScope *>(child))
            return scope;
    }
    return new RoutineScope(owner);
}

RoutineScope::~RoutineScope()
{
    // Destroying a frame runs its promise's destructor, which leaves m_frames alone
    // while closing; take a copy so that each frame goes exactly once.
    const std::vector<void *> frames(m_frames.begin(), m_frames.end());
    m_frames.clear();
    for (void *frame : frames)
        std::coroutine_handle<>::from_address(frame).destroy();
}

void Routine::promise_type::attach(QObject *owner)
{
    m_scope = RoutineScope::of(owner);
    m_scope->add(std::coroutine_handle<promise_type>::from_promise(*this));
}

Routine::promise_type::~promise_type()
{
    if (m_scope)
        m_scope->remove(std::coroutine_handle<promise_type>::from_promise(*this));
}

QObject *Routine::promise_type::owner() const noexcept
{
    return m_scope ? m_scope->parent() : nullptr;
}

void Routine::promise_type::unhandled_exception() noexcept
{
    // A routine is a screen's own timeline: a failure ends that routine and is
    // logged, and the screen goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception &error) {
        qCCritical(lcRoutine) << "routine failed:" << error.what();
    } catch (...) {
        qCCritical(lcRoutine) << "routine failed";
    }
}

int runningRoutines(QObject *owner)
{
    const auto children = owner->children();
    for (QObject *child : children) {
        if (auto *scope = dynamic_cast<RoutineScope *>(child))
            return scope->running();
    }
    return 0;
}

void stopRoutines(QObject *owner)
{
    const auto children = owner->children();
    for (QObject *child : children) {
        if (auto *scope = dynamic_cast<RoutineScope *>(child))
            delete scope;
    }
}
