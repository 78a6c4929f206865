/*
 * Steps a banner strip on the given clock for as long as isScrolling holds: a coroutine places the
 * strip, waits out the slide, pauses and moves to the next item.
 */
#include "AutoScrollView.h"

#include <cmath>

AutoScrollView::AutoScrollView(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) { }

void AutoScrollView::start(int items)
{
    if (m_started || items <= 0)
        return;
    m_started = true;
    m_totalChildren = items + 1; // the copy of the first item
    AutoScroll(*this);
}

void AutoScrollView::place(double position, int slideMs)
{
    m_position = position;
    m_slideMs = slideMs;
    emit moved();
}

qint64 AutoScrollView::SnapToChild(int index)
{
    const qint64 ms = qint64(std::lround(1000.0 / std::fabs(scrollSpeed)));
    // Four items make five children, so the positions are 0, 0.25, 0.5, 0.75 and 1. start refuses
    // zero items, which keeps the divisor at 1 or more.
    place(double(index) / (m_totalChildren - 1), int(ms));
    return ms;
}

Routine AutoScrollView::AutoScroll(AutoScrollView &self)
{
    const auto pause = [&self] { return qint64(std::lround(self.waitTime * 1000.0)); };
    int i = 0;
    while (self.isScrolling) {
        co_await self.m_clock.sleep(self.SnapToChild(i));
        co_await self.m_clock.sleep(pause());
        if (i == self.m_totalChildren - 1) {
            self.place(0, 0);
            co_await self.m_clock.sleep(pause());
            // The jump already shows the first item, so the next slide goes to the second.
            i = 1;
        } else {
            ++i;
        }
    }
}
