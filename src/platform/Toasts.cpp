/*
 * Shows one toast and schedules its hiding on the clock; cancelling the old ticket keeps a
 * replaced toast's timer from hiding its successor.
 */
#include "Toasts.h"

#include "TextBound.h"

void Toasts::show(const QString &text, int durationMs, const QString &kind)
{
    if (m_ticket)
        m_clock.cancel(m_ticket);
    m_text = textbound::cut(text, textbound::Line);
    m_kind = kind;
    m_shown = true;
    emit changed();
    m_ticket = m_clock.schedule(durationMs, this, [this] {
        m_ticket = 0;
        hide();
    });
}

void Toasts::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit changed();
}
