#pragma once

#include <utility>

// The calls that a server's events start, a few at a time. Past that, the
// events that come meanwhile are answered by one more call as one ends, with
// what is known then: a server that floods them costs a few calls in flight,
// not one for each event.
//
//   if (m_fetches.begin()) fetch(*this);   // when the event comes
//   if (m_fetches.end()) again();          // when the call is answered
class FetchLimit
{
public:
    static constexpr int MostAtOnce = 4;

    // Whether a call may start now; if not, one is owed.
    bool begin()
    {
        if (m_running >= MostAtOnce) {
            m_owed = true;
            return false;
        }
        ++m_running;
        return true;
    }
    // A call ended: true when an owed one is to start now.
    bool end()
    {
        --m_running;
        return std::exchange(m_owed, false);
    }

private:
    int m_running = 0;
    bool m_owed = false;
};
