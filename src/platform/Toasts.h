#pragma once

#include "Clock.h"

#include <QObject>

// One toast at a time: a new one replaces the text and starts its own time,
// and the newest one's time decides when it goes. A toast shows a few lines
// at most: a longer text is cut (textbound::Line).
class Toasts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
public:
    explicit Toasts(Clock &clock, QObject *parent = nullptr) : QObject(parent), m_clock(clock) { }

    QString text() const { return m_text; }
    bool shown() const { return m_shown; }
    QString kind() const { return m_kind; }

    // kind: "info", "error", "win" or "loss"; the view picks colours by it.
    Q_INVOKABLE void show(const QString &text, int durationMs = 3000, const QString &kind = QStringLiteral("info"));
    Q_INVOKABLE void hide();

signals:
    void changed();

private:
    Clock &m_clock;
    QString m_text;
    QString m_kind;
    bool m_shown = false;
    Clock::Ticket m_ticket = 0;
};
