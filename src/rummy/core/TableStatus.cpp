// The status call that follows every trigger, and what its reply redraws.
#include "CachetaConnection.h"

#include "Json.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRummy)

// Before the seat is known there is no table to ask about. With a few calls
// running, one more is owed and goes when one ends.
Routine CachetaConnection::requestStatus(CachetaConnection &self)
{
    // The order matters: begin is not reached without a table, so no call is counted that has no
    // matching end.
    if (!self.m_haveTable || !self.m_fetches.begin())
        co_return;
    Services &s = self.m_services;
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("table_id"), self.tableId())
        .add(QStringLiteral("game_id"), self.m_gameID)
        .add(QStringLiteral("token"), s.config.GetToken());
    CallOptions options;
    options.base = self.m_variant.statusOnSocket ? Base::Socket : Base::Api;
    // Taken before the wait, since the link may change meanwhile. If a drop was lost on link 3, a
    // reply asked for over link 3 settles nothing, and one asked for over link 4 does.
    const int link = self.m_link;
    // Only the code and message are read here; onStatus parses the same body again in full.
    const auto reply = co_await s.api.post<OnDropCardData>(self.m_variant.statusPath, form, options);
    // The call is counted as ended before its result is looked at, so a failed one also makes room
    // and lets the owed one go.
    if (self.m_fetches.end())
        requestStatus(self);
    if (!reply) {
        qCWarning(lcRummy).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (reply->code == 403) {
        self.leave();
        if (self.m_variant.forbiddenEndsHandling)
            co_return;
    }
    self.onStatus(reply.body, link);
}

void CachetaConnection::onStatus(const QByteArray &body, int link)
{
    const auto status = json::parse<CachetaGameData>(body);
    if (!status) {
        qCInfo(lcRummy) << "unreadable status";
        return;
    }
    if (status->code == 403 && m_variant.forbiddenEndsHandling)
        return;
    // A negative link stands for the current one.
    settleLostDrop(*status, link < 0 ? m_link : link);
    m_last = *status;
    const CachetaGameData &v = m_last;
    const QString own = m_services.config.GetId();
    m_hand->setWild(v.joker);

    if (!m_variant.timerWritesJoin) {
        // The waiting text stays up until two players are dealt in.
    } else if (v.game_status == 1) {
        m_isgamestarted = true;
        m_countdownShown = false;
    } else if (v.game_status == 0) {
        m_isgamestarted = false;
        m_countdownShown = true;
    } else {
        // Any other status, such as 2 for an ended deal, shows the waiting text only if no running
        // game has been seen.
        m_countdownShown = !m_isgamestarted;
    }
    // A status without an active game keeps the id already known.
    if (!v.active_game_id.isEmpty())
        m_gameID = v.active_game_id;
    m_gameidtext = QStringLiteral("Game_ID: ") + v.active_game_id;
    if (!v.table_detail.tournament_id.isEmpty())
        m_tournamentId = v.table_detail.tournament_id;
    m_info = m_variant.infoLine ? m_variant.infoLine(v)
                                : QLatin1Char('#') + v.active_game_id + QStringLiteral("     ") + m_variant.title
            + QStringLiteral("    ") + v.table_detail.boot_value;

    // Another player's draw flies a face-down card to his seat.
    if (m_seat[0].timer.start && v.last_card.isDeleted == QLatin1String("0")
        && v.last_card.user_id != m_currentchaalid) {
        // Remembering who drew last keeps repeated statuses from flying the same card again. The
        // player's own draw is remembered too, but flies nothing.
        m_currentchaalid = v.last_card.user_id;
        if (m_currentchaalid != own) {
            const QString from =
                v.last_card.is_drop_card == QLatin1String("0") ? QStringLiteral("deck") : QStringLiteral("pile");
            for (int i = 0; i < m_seatCount; ++i) {
                if (m_seat[i].timer.enabled && m_seat[i].timer.id == m_currentchaalid) {
                    m_services.sound.PlayClip(QStringLiteral("card"));
                    emit flight(from, QStringLiteral("seat%1").arg(i));
                }
            }
        }
    }
    // Must come before the loops below, which find seats by the ids set here.
    if (!drawSeats())
        return;
    // With fewer than two players dealt in there is no turn, result or pile to handle, so only the
    // seats are redrawn.
    if (v.game_users.size() < 2) {
        publishSeats();
        emit tableChanged();
        return;
    }
    if (!m_variant.timerWritesJoin)
        m_countdownShown = false;
    // A seated player missing from this list stays out, as resetTable left him. A dropped mark
    // lasts until the next reset.
    for (const GameUser &user : v.game_users) {
        for (Seat &seat : m_seat) {
            if (seat.timer.enabled && seat.timer.id == user.user_id) {
                seat.out = false;
                if (user.packed == QLatin1String("1"))
                    seat.dropped = true;
            }
        }
        if (user.user_id == own)
            m_iamagameuser = true;
    }
    if (v.declare && !m_declared && v.declare_user_id != own) {
        m_declareBackShown = true;
        m_dropShown = !m_variant.othersDeclareHidesDrop;
    }
    // The ended status can arrive repeatedly. Building the result again would start a second
    // countdown beside the first, and the number would fall twice a second.
    if (v.game_status == 2 && !m_done) {
        buildResult();
        m_done = true;
    }
    // An empty turn id matches no seat, because drawSeats disables the timers of seats without an
    // id.
    for (Seat &seat : m_seat)
        seat.timer.ischaal = seat.timer.enabled && seat.timer.id == v.chaal;
    updateTimers();
    // The turn is taken away at once but given at once only if the variant has no pause.
    if (v.chaal == own && m_variant.turnGrantMs <= 0)
        m_hand->setTurn(true);
    else if (v.chaal == own)
        grantTurn(*this, m_generation);
    else
        m_hand->setTurn(false);
    // The cards are asked for on the first running status of a deal and not again until resetTable
    // clears the flag.
    if (!m_gamestarted && v.game_status == 1) {
        const basicID me = basic();
        emitEvent(QStringLiteral("my-card"), json::recordText(GameCardData{me.user_id, me.token, v.active_game_id}));
        m_gamestarted = true;
    }
    if (!m_hand->placeholderclicked()) {
        const QString top = v.drop_card.isEmpty() ? QString() : v.drop_card.first().card.toLower();
        // A card enters the history only when it differs from the last one noted. The first one of
        // a deal also activates the hand, provided the player has been dealt in.
        if (!top.isEmpty() && (m_cardsdropped.isEmpty() || m_cardsdropped.last() != top)) {
            m_cardsdropped.append(top);
            if (!m_drawcards && m_iamagameuser) {
                m_hand->setActive(true);
                m_drawcards = true;
            }
        }
        m_openCard = top;
    }
    publishSeats();
    emit tableChanged();
}

// The pause lets a later status come first; the turn is granted only if the
// newest one still names the player.
Routine CachetaConnection::grantTurn(CachetaConnection &self, int generation)
{
    // With a pause of 500 ms, a status that names another player after 300 ms leaves the turn
    // ungranted.
    co_await self.m_services.clock.sleep(self.m_variant.turnGrantMs);
    if (generation != self.m_generation)
        co_return;
    if (self.m_last.chaal == self.m_services.config.GetId())
        self.m_hand->setTurn(true);
}

void CachetaConnection::updateTimers()
{
    for (Seat &seat : m_seat)
        seat.timer.update();
    publishSeats();
}
