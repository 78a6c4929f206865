// The seats, the result panel, the next-game countdown and the reset.
#include "CachetaConnection.h"

#include "CardId.h"
#include "MoneyText.h"

// Fills seat 0 from the stored profile instead of a status row. Seat 0 is the player's own place
// because drawSeats moves his row to the front.
void CachetaConnection::ownSeat()
{
    Configuration &config = m_services.config;
    Seat &seat = m_seat[0];
    seat.occupied = true;
    seat.name = config.GetName();
    seat.balance = money::FormatOwnBalance(config.GetWallet());
    const QString picture = config.GetProfilePic();
    seat.picture =
        picture.isEmpty() ? QString() : m_services.pictures.address(Pictures::Folder::Post, picture).toString();
}

// The own row first; rows beyond the table's seats are ignored. False when
// the player is no longer at the table and goes home; a table that keeps him
// watching shows the rows as they come.
bool CachetaConnection::drawSeats()
{
    const QString own = m_services.config.GetId();
    // A copy, so that moving the own row leaves the stored status in the server's order.
    QList<TableUser> users = m_last.table_users;
    qsizetype mine = -1;
    for (qsizetype i = 0; i < users.size(); ++i) {
        if (users.at(i).user_id == own)
            mine = i;
    }
    if (mine < 0 && m_variant.missingSelfGoesHome) {
        m_services.scenes.open(m_variant.home);
        return false;
    }
    // The other rows keep their order: A, B, own, C becomes own, A, B, C.
    if (mine > 0)
        users.move(mine, 0);
    for (int i = 0; i < m_seatCount; ++i) {
        Seat &seat = m_seat[i];
        // Seats past the end of the list get a row with id "0", which the next test treats as an
        // empty seat. With two rows and six seats, seats 2 to 5 are emptied this way.
        const TableUser user = i < users.size() ? users.at(i) : TableUser{QStringLiteral("0"), {}, {}, {}, {}};
        if (user.user_id == QLatin1String("0") || user.user_id.isEmpty()) {
            seat.occupied = false;
            // Turning the timer off and clearing its id keeps the id searches in onStatus from
            // matching a player who has left.
            seat.timer.enabled = false;
            seat.timer.own = false;
            seat.timer.id.clear();
            continue;
        }
        seat.timer.enabled = true;
        seat.timer.id = user.user_id;
        // Compared by id and not by seat number, since a player who is only watching has no row
        // and seat 0 then holds someone else.
        seat.timer.own = user.user_id == own;
        seat.occupied = true;
        seat.name = m_variant.seatNameWithTotal
            ? user.name + QStringLiteral(" (") + user.total_points + QLatin1Char(')')
            : user.name;
        seat.balance = money::FormatNumber(user.wallet);
        seat.picture = user.profile_pic.isEmpty()
            ? QString()
            : m_services.pictures.address(Pictures::Folder::Post, user.profile_pic).toString();
    }
    return true;
}

void CachetaConnection::publishSeats()
{
    QVariantList seats;
    for (int i = 0; i < m_seatCount; ++i) {
        const Seat &seat = m_seat[i];
        seats.append(QVariantMap{{QStringLiteral("occupied"), seat.occupied}, {QStringLiteral("name"), seat.name},
            {QStringLiteral("balance"), seat.balance}, {QStringLiteral("picture"), seat.picture},
            {QStringLiteral("dropped"), seat.dropped}, {QStringLiteral("out"), seat.out},
            {QStringLiteral("turn"), seat.timer.ischaal}, {QStringLiteral("timerShown"), seat.timer.sliderShown()},
            {QStringLiteral("fill"), seat.timer.fill()}, {QStringLiteral("seconds"), seat.timer.seconds()}});
    }
    // The lists are compared by value, so a timer tick or status that changes nothing visible
    // sends no signal.
    if (seats != m_seats) {
        m_seats = seats;
        emit seatsChanged();
    }
}

// Runs once per deal, called by onStatus when the game status turns 2. It works from the stored
// status, so m_last must already hold the ended deal.
void CachetaConnection::buildResult()
{
    m_declareBackShown = false;
    m_resultJoker = m_last.joker.toLower();
    // A rank of 0 means no joker, and then no cell is marked wild. Otherwise every card of the
    // joker's rank is, whatever its suit.
    const int wildRank = m_resultJoker.isEmpty() ? 0 : cards::read(m_resultJoker).rank;
    QVariantList rows;
    for (qsizetype i = 0; i < m_last.game_users_cards.size(); ++i) {
        const FlattenedUserCards flat = flatten(m_last.game_users_cards.at(i));
        const GameUser user = m_last.game_users.value(i);
        // The winner is tested before the packed flag, so a winning row never reads "Dropped".
        QString result = QStringLiteral("Looser");
        if (user.user_id == m_last.winner_user_id)
            result = QStringLiteral("Winner");
        else if (user.packed == QLatin1String("1"))
            result = QStringLiteral("Dropped");
        QVariantList cells;
        // A player whose cards are not listed gets ten face-down cells, and the loop below then
        // adds nothing.
        if (flat.all_cards.isEmpty()) {
            for (int k = 0; k < 10; ++k)
                cells.append(QVariantMap{{QStringLiteral("back"), true}});
        }
        // The row is cut at 19 cells. Thirteen cards in six groups take 13 + 5 = 18, separators
        // included.
        for (qsizetype k = 0; k < flat.all_cards.size() && k < 19; ++k) {
            const QString id = flat.all_cards.at(k);
            const QString code = id.toLower();
            cells.append(QVariantMap{{QStringLiteral("code"), code},
                {QStringLiteral("gap"), id == QLatin1String("Empty") || id.isEmpty()},
                {QStringLiteral("wild"), wildRank > 0 && cards::read(code).rank == wildRank}});
        }
        rows.append(QVariantMap{{QStringLiteral("name"), user.name}, {QStringLiteral("score"), user.score},
            {QStringLiteral("win"), user.win}, {QStringLiteral("result"), result}, {QStringLiteral("cells"), cells}});
    }
    m_resultRows = rows;
    m_resultShown = true;
    m_countdownTime = m_variant.countdownStart;
    m_countdownText.clear();
    // A variant without its own rule always goes on to the next deal.
    const DealEnd end =
        m_variant.endOfDeal ? m_variant.endOfDeal(m_last, m_services.config.GetId()) : DealEnd::NextDeal;
    m_finalShown = end != DealEnd::NextDeal;
    if (!m_variant.afterDealScene.isEmpty() && m_last.message != m_variant.lastDealMessage) {
        m_roundText = m_last.next_round_start_time;
        m_services.toasts.show(m_last.message, 1500);
        returnAfterDeal(*this, m_generation);
    }
    if (end == DealEnd::Won)
        m_countdownText = m_variant.wonText;
    else if (end == DealEnd::Lost)
        m_countdownText = m_variant.lostText;
    emit resultChanged();
    // Only a further deal starts the countdown. After a win or loss the final text stays and the
    // table is not reset from here.
    if (end == DealEnd::NextDeal)
        countdown(*this, m_generation);
}

// Between the rounds of a tournament the player waits at its list.
Routine CachetaConnection::returnAfterDeal(CachetaConnection &self, int generation)
{
    // The generation was passed by value when the routine started. If resetTable has raised the
    // member during the sleep, the numbers differ and the scene is not changed.
    co_await self.m_services.clock.sleep(self.m_variant.afterDealMs);
    if (generation == self.m_generation)
        self.m_services.scenes.open(self.m_variant.afterDealScene);
}

// With a start of 5 the first text, one second in, says 4. After the fifth second 0 is shown and
// the table is reset at once.
Routine CachetaConnection::countdown(CachetaConnection &self, int generation)
{
    Clock &clock = self.m_services.clock;
    while (generation == self.m_generation) {
        co_await clock.sleep(1000);
        if (generation != self.m_generation)
            co_return;
        --self.m_countdownTime;
        self.m_countdownText = QStringLiteral("New game starts in %1!").arg(self.m_countdownTime);
        emit self.resultChanged();
        if (self.m_countdownTime <= 0) {
            self.resetTable();
            co_return;
        }
    }
}

void CachetaConnection::resetTable()
{
    // Makes every sleeping countdown, return and turn grant stale, so none of them acts on the
    // next deal.
    ++m_generation;
    for (Seat &seat : m_seat) {
        seat.timer.clear();
        // Each seat counts as out until a status lists its player among those dealt in.
        seat.out = true;
        seat.dropped = false;
    }
    m_hand->reset();
    m_resultShown = m_finalShown = false;
    m_resultRows.clear();
    // These flags hold back the steps onStatus takes once per deal, such as asking for the cards
    // and building the result. Left set, they would keep the next deal from being dealt or shown.
    m_gamestarted = m_drawcards = m_declared = m_done = false;
    m_cardsdropped.clear();
    m_cardNames.clear();
    if (!m_variant.resetKeepsGameId)
        m_gameID.clear();
    m_currentchaalid.clear();
    m_countdownTime = m_variant.countdownStart;
    m_declareBackShown = false;
    m_dropShown = m_variant.resetShowsDrop;
    if (!m_variant.timerWritesJoin)
        m_countdownShown = true;
    emit resultChanged();
    publishSeats();
    emit tableChanged();
    // The request goes out last, after the old deal's state is gone, so that its answers fill an
    // emptied table.
    const basicID start = basic();
    if (m_variant.byTournament)
        emitEvent(QStringLiteral("start-game"),
            json::recordText(tournamnentStartGame{start.user_id, start.token, m_tournamentId}));
    else
        emitEvent(QStringLiteral("start-game"), json::recordText(start));
}
