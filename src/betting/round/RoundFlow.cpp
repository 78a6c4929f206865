// A round as its status events tell it: betting opens, the stakes and totals
// on each area, and the trigger of the round's end.
#include "RoundClient.h"

#include "Json.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRound)

bool RoundClient::readStatus(const QByteArray &text)
{
    // Read once: the record, with the fields it does not name kept for the games' own.
    std::optional<RoundStatus> status = json::parse<RoundStatus>(text);
    // A text that fails to parse, or one with an empty game_data, leaves m_raw and m_status as
    // they were, so game_data.first() stays valid for whoever calls it after a successful read.
    if (!status || status->game_data.isEmpty()) {
        qCWarning(lcRound) << "a status without a round was skipped";
        return false;
    }
    // The extra fields move out before the record does, so from here on they are found in m_raw
    // and no longer in m_status.others.
    m_raw = std::move(status->others.fields);
    m_status = std::move(*status);
    return true;
}

void RoundClient::onStatus(const QByteArray &text)
{
    if (!readStatus(text))
        return;
    ShowLast10Win();
    updateprofile();
    openingStep(m_status, m_raw);
    const RoundData &round = m_status.game_data.first();
    if (round.status == QLatin1String("0")) {
        m_waiting = false;
        m_betOpen = true;
        emit roundChanged();
        // Each open status asks for a bot loop, and MaxChipLoops bounds how many run. The crowd
        // loop is asked for only while m_online is down; onlinebet raises it and the round's end
        // lowers it.
        aibet(*this, m_loopGeneration);
        if (!m_online)
            onlinebet(*this, m_loopGeneration);
        // The stored id is compared before it is overwritten below. With "41" stored, a status for
        // "42" raises the serial and zeroes the stakes; a second status for "42" keeps both. The
        // serial is what the end routines compare after their waits, so a late one leaves the new
        // round's table alone.
        const bool isSameGame = m_services.config.store().text(m_game.roundKey) == round.id;
        if (!isSameGame)
            ++m_roundSerial;
        ResetAmounts(isSameGame);
        if (m_reconnected) {
            m_coins.clear();
            m_reconnected = false;
        }
        m_services.config.store().setText(m_game.roundKey, round.id);
        openRoundStep();
    }
    if (!roundStep(m_status, m_raw))
        return;
    roundEndTrigger();
}

void RoundClient::setRound(bool betOpen, bool waiting)
{
    if (m_betOpen == betOpen && m_waiting == waiting)
        return;
    m_betOpen = betOpen;
    m_waiting = waiting;
    emit roundChanged();
}

void RoundClient::setLabels(const QStringList &labels)
{
    if (m_labels == labels)
        return;
    m_labels = labels;
    emit labelsChanged();
}

void RoundClient::setOnline(bool online)
{
    m_online = online;
    emit onlineChanged();
}

void RoundClient::ResetAmounts(bool isSameGame)
{
    if (!isSameGame)
        m_stakes.fill(0);
    writeLabels();
}

int RoundClient::total(int area) const
{
    return int(json::integerOf(m_raw.value(m_game.areas.at(area).totalKey)));
}

void RoundClient::writeLabels()
{
    QStringList labels;
    // A stake of 50 on an area with a total of 1200 reads "50 / 1200" with the default separator.
    for (int i = 0; i < m_game.areas.size(); ++i)
        labels.append(QString::number(m_stakes.value(i)) + m_game.labelSeparator + QString::number(total(i)));
    m_labels = labels;
    emit labelsChanged();
}

// The round ends on the first decided status while the label shows "1".
void RoundClient::roundEndTrigger()
{
    const bool decided = roundStatus() == QLatin1String("1");
    // A decided status closes betting at once, even if the label has not reached "1" yet.
    if (decided && m_invoke && m_betOpen) {
        m_betOpen = false;
        emit roundChanged();
    }
    if (m_timertext != QLatin1String("1") || !m_invoke)
        return;
    setTimer(QStringLiteral("0"));
    m_online = false;
    emit onlineChanged();
    if (!decided)
        return;
    reveal();
    // Both routines run side by side from this moment, and each takes the current serial so that
    // it can tell later whether a new round has opened.
    highlightwin(*this, m_roundSerial);
    startcards(*this, m_roundSerial);
}
