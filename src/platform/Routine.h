#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <unordered_set>

// A step-wise routine that belongs to a QObject. The coroutine's first
// parameter (or the object of a member coroutine) is its owner: when the owner
// is destroyed, every routine it still runs is destroyed with it, which in turn
// destroys the awaiters it waits on and so aborts their requests and timers.
//
//   Routine RoundClient::GetResult(QString roundId) { ... co_await ...; }
//
// Routines start at once and run until their first suspension.
class RoutineScope;

class Routine
{
public:
    struct promise_type
    {
        template <typename Owner, typename... Args>
        requires std::derived_from<std::remove_cvref_t<Owner>, QObject>
        explicit promise_type(Owner &owner, Args &&...) { attach(&owner); }
        template <typename Owner, typename... Args>
        requires std::derived_from<std::remove_cvref_t<Owner>, QObject>
        explicit promise_type(Owner *owner, Args &&...) { attach(owner); }
        ~promise_type();

        Routine get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept;

        QObject *owner() const noexcept;

    private:
        void attach(QObject *owner);
        QPointer<RoutineScope> m_scope;
    };
};

// Holds the frames of the routines that one object runs; destroyed with it.
class RoutineScope final : public QObject
{
public:
    static RoutineScope *of(QObject *owner);
    ~RoutineScope() override;

    void add(std::coroutine_handle<> frame) { m_frames.insert(frame.address()); }
    void remove(std::coroutine_handle<> frame) { m_frames.erase(frame.address()); }
    int running() const { return int(m_frames.size()); }

private:
    explicit RoutineScope(QObject *owner) : QObject(owner) { }
    std::unordered_set<void *> m_frames;
};

// How many routines an object runs now; for tests and leak checks.
int runningRoutines(QObject *owner);

// Ends every routine an object runs now, before the object itself goes.
void stopRoutines(QObject *owner);
