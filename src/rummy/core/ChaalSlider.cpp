/*
 * Turns the table's repeated calls into per-turn events for one seat. update() can run many times
 * in a turn, so latches set while the turn runs make its closing steps fire once; count() keeps a
 * separate tally of seconds.
 */
#include "ChaalSlider.h"

#include <algorithm>

void ChaalSlider::update()
{
    if (!enabled)
        return;
    if (ischaal) {
        m_timedOut = false;
        const int s = m_hooks.seconds ? m_hooks.seconds() : 0;
        m_seconds = s;
        if (s == 0) {
            m_sliderShown = false;
            if (own && m_hooks.hints)
                m_hooks.hints(false);
        } else {
            m_sliderShown = true;
            m_flightDue = true;
            start = true;
            // The cast comes first so the division is not integral: 20 seconds left of 30 gives
            // 0.33. More than 30 left clamps to 0.
            m_fill = std::clamp(double(totalTime - s) / totalTime, 0.0, 1.0);
        }
        if (own && m_showhelp) {
            if (m_hooks.hints)
                m_hooks.hints(true);
            m_showhelp = false;
        }
        return;
    }
    m_sliderShown = false;
    timer = 0;
    if (own && m_hooks.hints)
        m_hooks.hints(false);
    m_showhelp = true;
    if (start) {
        // Armed by a running turn with seconds left, so repeated idle updates launch a single
        // flight.
        if (m_flightDue && !own) {
            m_flightDue = false;
            if (m_hooks.discardFlight)
                m_hooks.discardFlight();
        }
        // Once per turn, whatever else arrives before the next one.
        if (own && !m_timedOut && m_hooks.handSize && m_hooks.handSize() == 14) {
            m_timedOut = true;
            if (m_hooks.timeOut)
                m_hooks.timeOut();
        }
    }
}

void ChaalSlider::count()
{
    if (!enabled || !ischaal)
        return;
    ++timer;
    if (timer == 15 && m_hooks.tick)
        m_hooks.tick();
    if (timer >= 29 && own) {
        // Restarting from zero keeps the next second from calling leave again.
        timer = 0;
        if (m_hooks.leave)
            m_hooks.leave();
    }
}

void ChaalSlider::clear()
{
    timer = 0;
    start = false;
    ischaal = false;
    m_sliderShown = false;
    m_flightDue = false;
    m_showhelp = true;
    m_timedOut = false;
    m_fill = 0;
    m_seconds = 0;
}
