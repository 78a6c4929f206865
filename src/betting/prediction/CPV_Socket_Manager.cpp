#include "CPV_Socket_Manager.h"

#include "ColourTables.h"
#include "Json.h"
#include "MoneyText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcColourRooms, "cardroom.colourrooms")

CPV_Socket_Manager::CPV_Socket_Manager(Services &services, QObject *parent)
    : CPSocketManager(services, rooms::game(rooms::all().first()), parent),
      m_room(&rooms::all().first()),
      m_history(services)
{
    m_history.setRoom(m_room->prefix);
}

void CPV_Socket_Manager::enter()
{
    m_services.device.setOrientation(Orientation::Portrait);
    setOwnBalance(m_services.config.GetWallet());
    connectSocket();
    m_history.fetchOpen();
    m_history.fetch(ColourHistory::List::Five);
}

// A resume finds the round again: the next status of an open round restores
// the markers from the server's totals, or clears them in a new period.
void CPV_Socket_Manager::resume()
{
    CPSocketManager::resume();
    m_history.fetchOpen();
    m_history.fetch(ColourHistory::List::Five);
}

void CPV_Socket_Manager::onConnected()
{
    m_connectLabel = m_room->connectLabel;
    emit roomChanged();
    CPSocketManager::onConnected();
}

QString CPV_Socket_Manager::shownBalance(const QString &wallet, bool afterBet) const
{
    return afterBet ? money::FormatNumber(wallet) : wallet;
}

void CPV_Socket_Manager::tick(const QString &text)
{
    if (!m_status.game_data.isEmpty())
        setPeriod(roundId());
    const QString clock = rooms::clock(text);
    if (clock.isEmpty()) {
        qCWarning(lcColourRooms).noquote() << QStringLiteral("a tick that is not a number: ") + text;
        m_seconds = text;
        emit timerChanged();
        return;
    }
    setTimer(clock);
    setCountdown(text, m_countdown || text == QLatin1String("5"));
    if (text == QLatin1String("1"))
        lastSecond(*this, m_roomSerial);
}

Routine CPV_Socket_Manager::lastSecond(CPV_Socket_Manager &self, int room)
{
    co_await self.m_services.clock.sleep(1000);
    if (room != self.m_roomSerial)
        co_return;
    self.setTimer(QStringLiteral("00:00"));
    self.m_services.audio.stopClips();
    self.setCountdown(self.m_seconds, false);
}

void CPV_Socket_Manager::setCountdown(const QString &seconds, bool shown)
{
    m_seconds = seconds;
    m_countdown = shown;
    emit timerChanged();
}

void CPV_Socket_Manager::setPeriod(const QString &period)
{
    if (m_period == period)
        return;
    m_period = period;
    emit periodChanged();
}

void CPV_Socket_Manager::resumeRound(bool sameRound)
{
    if (!sameRound) {
        clearMarkers();
        return;
    }
    // The sums stay; the markers show what the server holds for the player.
    static const QList<std::pair<const char *, const char *>> fields = {{"my_bet_0", "0"}, {"my_bet_1", "1"},
        {"my_bet_2", "2"}, {"my_bet_3", "3"}, {"my_bet_4", "4"}, {"my_bet_5", "5"}, {"my_bet_6", "6"},
        {"my_bet_7", "7"}, {"my_bet_8", "8"}, {"my_bet_9", "9"}, {"my_bet_10", "10"}, {"my_bet_11", "11"},
        {"my_bet_12", "12"}, {"my_bet_big", "15"}, {"my_bet_small", "16"}};
    for (const auto &[field, code] : fields) {
        const qint64 total = json::integerOf(m_raw.value(QLatin1String(field)));
        if (total != 0)
            m_markers.insert(QLatin1String(code), QString::number(total));
    }
    emit markersChanged();
}

void CPV_Socket_Manager::clearMarkers()
{
    m_sums.clear();
    m_markers.clear();
    emit markersChanged();
}

void CPV_Socket_Manager::decided(const QString &roundId, const QString &winning)
{
    setPanel(false);
    win(*this, roundId, winning, m_roomSerial);
}

// The round and its number are taken at the decision, for all that follows.
Routine CPV_Socket_Manager::win(CPV_Socket_Manager &self, QString roundId, QString winning, int room)
{
    const QString path = self.m_game.resultPath;
    self.m_highlight = winning.toInt();
    emit self.resultChanged();
    co_await self.m_services.clock.sleep(3000);
    // A result is the player's wherever the screen has gone since.
    GetResult(self, path, roundId, winning, room);
    updatedata(self);
    if (room != self.m_roomSerial)
        co_return;
    self.m_highlight = -1;
    emit self.resultChanged();
    self.m_gameEnded = false;
    // A round that opened meanwhile keeps its bets and its betting.
    if (self.m_gamestart && self.roundId() != roundId)
        co_return;
    self.setRound(self.m_gamestart, !self.m_gamestart);
    self.clearMarkers();
    self.m_big = self.m_small = false;
    self.m_history.fetchOpen();
}

// Switching starts the room afresh: no period, no countdown, no bet panel
// until the new room's round opens. Replies on the way for the old room
// still store the balance and report their result.
void CPV_Socket_Manager::changetime(int num)
{
    const ColourRoom *room = rooms::find(num);
    if (!room || room == m_room)
        return;
    m_gamestart = false;
    setTimer(QStringLiteral("00:00"));
    setRound(false, true);
    closeSocket();
    ++m_roomSerial;
    m_room = room;
    m_game = rooms::game(*room);
    m_status = {};
    m_raw = {};
    setPeriod({});
    setCountdown({}, false);
    setPanel(false);
    m_gameEnded = false;
    m_highlight = -1;
    clearMarkers();
    m_connectLabel.clear();
    emit roomChanged();
    emit resultChanged();
    m_history.setRoom(room->prefix);
    connectSocket();
    m_history.fetchOpen();
    m_history.fetch(ColourHistory::List::Five);
}

void CPV_Socket_Manager::leaveFor(const char *panel)
{
    m_services.config.setText(panel, QStringLiteral("true"));
    m_services.config.save();
    Disconnect();
}
