#pragma once

#include <QList>

namespace ludo {

// The bots' shared dice values and delays, drawn once by the room's creator,
// walked by every device with the same counter. Every read takes index
// (counter + 1) modulo the list length.
class BotScript
{
public:
    BotScript() = default;
    BotScript(QList<int> values, QList<double> delays);

    bool isEmpty() const { return m_delays.isEmpty() || m_values.isEmpty(); }
    int counter() const { return m_counter; }

    // A bot's roll: the wait before it, then (the counter advanced) its value.
    double rollDelay();
    int rollValue() const;
    // A bot's chosen (not forced) move: the wait before it; advances too.
    double choiceDelay();

private:
    int index() const;

    QList<int> m_values;
    QList<double> m_delays;
    int m_counter = 0;
};

} // namespace ludo
