/*
 * Walks the shared delays and values with one counter, which only the delay calls advance.
 */
#include "BotScript.h"

#include <utility>

namespace ludo {

BotScript::BotScript(QList<int> values, QList<double> delays) : m_values(std::move(values)), m_delays(std::move(delays))
{ }

int BotScript::index() const
{
    // With 3 delays, counter 0 reads index 1, then 2, then 0.
    return m_delays.isEmpty() ? 0 : int((m_counter + 1) % m_delays.size());
}

double BotScript::rollDelay()
{
    const double delay = m_delays.isEmpty() ? 0.0 : m_delays.at(index());
    ++m_counter;
    return delay;
}

int BotScript::rollValue() const
{
    const int at = index();
    // A value list shorter than the delays yields 1.
    return at < m_values.size() ? m_values.at(at) : 1;
}

double BotScript::choiceDelay()
{
    return rollDelay();
}

} // namespace ludo
