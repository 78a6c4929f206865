/*
 * Turns each status into the table's state and then into the list of seat maps that the view
 * draws. onStatus() stores the reply, updates the hand, the buttons and the side show, starts the
 * timed routines and ends in drawSeats(), which rebuilds the whole view from members. Statuses
 * repeat within a game, so ids of the game, move or side show last handled keep a deal, a chip
 * throw or a reveal from running twice.
 */
#include "TeenPattiSocketManager.h"

#include "MoneyText.h"
#include "Pictures.h"
#include "TableHands.h"

#include <QLoggingCategory>

// The category is defined in TeenPattiGetTable.cpp; a second definition here would clash when
// linking.
Q_DECLARE_LOGGING_CATEGORY(lcTeenPatti)

namespace {

// The view gets this many seats however many rows the status brings.
constexpr int SeatCount = 5;

QString badgeText(teenpatti::Badge badge)
{
    switch (badge) {
    case teenpatti::Badge::Waiting: return QStringLiteral("Waiting");
    case teenpatti::Badge::Blind: return QStringLiteral("Blind");
    case teenpatti::Badge::Seen: return QStringLiteral("Seen");
    case teenpatti::Badge::Packed: return QStringLiteral("Packed");
    case teenpatti::Badge::None: break;
    }
    return {};
}

// The balance of a seat: the table's list of everyone, else the seat's row.
QString walletOf(const TPGameResponseData &s, const TPUserData &row)
{
    for (const TPAllUsers &u : s.all_users)
        if (u.user_id == row.user_id)
            return u.wallet;
    return row.wallet;
}

QStringList lowered(const QString &a, const QString &b, const QString &c)
{
    // One letter case for all hands lets onStatus() compare a new hand with the stored one without
    // taking a change of case for new cards.
    return {a.toLower(), b.toLower(), c.toLower()};
}

} // namespace

QVariantMap TeenPattiSocketManager::actions() const
{
    return {{QStringLiteral("single"), m_actions.single}, {QStringLiteral("doubled"), m_actions.doubled},
        {QStringLiteral("blind"), m_actions.blind}, {QStringLiteral("chaal"), m_actions.chaal},
        {QStringLiteral("show"), m_actions.show}, {QStringLiteral("sideShow"), m_actions.sideShow}};
}

QString TeenPattiSocketManager::pictureOf(const QString &name) const
{
    return name.isEmpty() ? QString() : m_services.pictures.address(Pictures::Folder::Post, name).toString();
}

// Gives the place on screen, with the own player at 0, or -1 for a user who has no seat. The id
// "0" stands for a free seat and never matches.
int TeenPattiSocketManager::seatOf(const QString &userId) const
{
    for (int i = 0; i < m_placement.size() && i < SeatCount; ++i)
        if (m_placement.at(i).user_id == userId && userId != QLatin1String("0"))
            return i;
    return -1;
}

// The order of steps matters: the game change is judged against the old m_status, the new one is
// stored before any helper reads it, and everything a seat shows is settled before drawSeats().
void TeenPattiSocketManager::onStatus(const TPGameResponseData &status)
{
    const QString own = m_services.config.GetId();
    const auto placement = teenpatti::seats(status, own);
    if (!placement) {
        // Without a seat there is nothing to draw, so the scene is left before any member changes.
        m_services.scenes.open(QStringLiteral("DODAvudEduz"));
        return;
    }
    // A new game starts with a clean table.
    if (status.active_game_id != m_status.active_game_id) {
        m_seen = false;
        m_ownCards.clear();
        m_ownShown = 0;
        // The serial moves on so that a reveal still running for the last game can tell it is out
        // of date.
        ++m_ownReveal;
        m_handLabel.clear();
        m_sideHands.clear();
        m_showFrom.clear();
        m_showTo.clear();
        m_endShown.clear();
    }
    // seatOf(), drawSeats() and cardsOf() read these members, not the argument.
    m_status = status;
    m_placement = *placement;
    m_session.gameID = status.active_game_id;
    const TPTableDetail &d = status.table_detail;
    m_info = QStringLiteral("#") + status.active_game_id + QStringLiteral("     Teen Patti    ") + d.boot_value;
    m_rules = {QStringLiteral("1. Boot Value - ") + d.boot_value, QStringLiteral("2. Pot Value - ") + d.pot_limit,
        QStringLiteral("3. Max Blind - ") + d.maximum_blind};
    // Once a game has ended its pot is the winner's: repeats of the end keep it off the table.
    if (m_endedGame != status.active_game_id)
        m_amount = status.game_amount;
    if (!status.cards.isEmpty()) {
        const TPCard &c = status.cards.first();
        // Stays true for the rest of the game, so the own badge remains Seen even when a later
        // status brings no cards.
        m_seen = true;
        const QStringList cards = lowered(c.card1, c.card2, c.card3);
        // A new hand turns card by card; a repeat leaves the faces as they are.
        if (cards != m_ownCards) {
            m_ownCards = cards;
            m_ownShown = 0;
            ownReveal(*this, ++m_ownReveal);
        }
        const tablehands::Hand hand = tablehands::teenPatti(m_ownCards);
        if (hand.ok())
            m_handLabel = hand.label;
        else
            qCWarning(lcTeenPatti).noquote() << hand.error;
    }
    m_actions = teenpatti::actionsFor(status, own);
    // The question goes with its request; once asked, it comes again only
    // after the server has announced a new side show.
    const QString pending = teenpatti::sideShowToAnswer(status, own);
    // No pending question clears the id, and one that comes while a question is open replaces it.
    // With the id empty and m_sideShowOpened true, a pending "7" is held back until onSideShow()
    // resets the flag.
    if (pending.isEmpty() || !m_sideShowId.isEmpty())
        m_sideShowId = pending;
    else if (!m_sideShowOpened) {
        m_sideShowId = pending;
        m_sideShowOpened = true;
    }
    m_sideShowFrom.clear();
    if (!m_sideShowId.isEmpty()) {
        // A set id was taken from this same status, so slide_show has a first entry.
        const int from = seatOf(status.slide_show.first().user_id);
        m_sideShowFrom = from >= 0 ? m_placement.at(from).name : QString();
    }
    if (!status.game_log.isEmpty()) {
        const TPGameLog &move = status.game_log.first();
        const QString key = move.id + QLatin1Char('/') + move.game_id;
        // Chips fly once for each move, not for a pack, and not until m_dealtGame names this game.
        // The key is recorded below in every case, so a move skipped here is not played later.
        if (key != m_lastMove && move.action != QLatin1String("pack") && m_dealtGame == status.active_game_id) {
            const int seat = seatOf(move.user_id);
            if (seat >= 0) {
                m_services.sound.PlayClip(QStringLiteral("chip"));
                emit chipsToPot(seat, move.amount);
                m_moveKey = key;
                m_moveUser = move.user_id;
                m_moveText = teenpatti::moveLabel(move);
                hideMove(*this, key);
            }
        }
        m_lastMove = key;
    }
    // The deal starts only while m_dealtGame still names another game, since many statuses arrive
    // with game_status 1.
    if (status.game_status == 1 && m_dealtGame != status.active_game_id)
        deal(*this, status.active_game_id);
    // An end without a winner id is passed over; a later status that names one can still start the
    // ending.
    if (status.game_status == 2 && !status.winner_user_id.isEmpty() && m_endedGame != status.active_game_id)
        gameEnd(*this, status.active_game_id);
    if (!m_gameover)
        revealSideShow(status);
    // The own turn ends unless this status names the player again.
    if (status.game_status != 1 || status.chaal != own) {
        m_panelShown = false;
        m_ownTimer.ischaal = false;
        m_ownTimer.update();
    }
    // This drawing marks no seat as on turn; grantTurn() is given the player below, after the
    // seats are up to date.
    m_turn.clear();
    drawSeats();
    if (status.game_status == 1)
        grantTurn(*this, status.chaal, m_session.applied);
}

// Builds all seats afresh from the stored status, so it can be called again whenever a routine
// changes a member, without a new reply. Each seat gets only the keys that apply to it: a free one
// has just "occupied".
void TeenPattiSocketManager::drawSeats()
{
    const QString own = m_services.config.GetId();
    const TPGameResponseData &s = m_status;
    const bool ended = s.game_status == 2;
    // After the winner's turn the table is cleared for the next game.
    const bool cleared = ended && m_clearedGame == s.active_game_id;
    QVariantList view;
    for (int i = 0; i < SeatCount; ++i) {
        QVariantMap seat;
        const TPUserData row = i < m_placement.size() ? m_placement.at(i) : TPUserData{};
        const bool occupied = !row.user_id.isEmpty() && row.user_id != QLatin1String("0");
        // Seat 0 is always drawn as occupied; if its row is free, name, balance and picture come
        // from the player's own config.
        seat.insert(QStringLiteral("occupied"), occupied || i == 0);
        if (i == 0 && !occupied) {
            seat.insert(QStringLiteral("name"), m_services.config.GetName());
            seat.insert(QStringLiteral("balance"), money::FormatOwnBalance(m_services.config.GetWallet()));
            seat.insert(QStringLiteral("picture"), pictureOf(m_services.config.GetProfilePic()));
            view.append(seat);
            continue;
        }
        if (!occupied) {
            view.append(seat);
            continue;
        }
        // A cleared seat keeps the player and his balance but gets no cards, badge, turn or winner
        // mark.
        if (cleared) {
            seat.insert(QStringLiteral("userId"), row.user_id);
            seat.insert(QStringLiteral("name"), row.name);
            seat.insert(QStringLiteral("balance"), money::FormatNumber(walletOf(s, row)));
            seat.insert(QStringLiteral("picture"), pictureOf(row.profile_pic));
            view.append(seat);
            continue;
        }
        seat.insert(QStringLiteral("userId"), row.user_id);
        seat.insert(QStringLiteral("name"), row.name);
        seat.insert(QStringLiteral("balance"), money::FormatNumber(walletOf(s, row)));
        // The picture follows the player who sits there now.
        seat.insert(QStringLiteral("picture"), pictureOf(row.profile_pic));
        // With no game users badgeOf() would call everyone Waiting, so between games the badge is
        // left out instead.
        const teenpatti::Badge badge =
            s.game_users.isEmpty() ? teenpatti::Badge::None : teenpatti::badgeOf(s, row.user_id, own, m_seen);
        // At the end a Blind badge is dropped, while Seen and Packed stay.
        seat.insert(QStringLiteral("badge"), ended && badge == teenpatti::Badge::Blind ? QString() : badgeText(badge));
        seat.insert(QStringLiteral("grey"), badge == teenpatti::Badge::Packed);
        // Cards lie at a seat only after the deal's animation is over and only for players in this
        // game; a packed player keeps his.
        const bool dealtIn = badge != teenpatti::Badge::Waiting && badge != teenpatti::Badge::None
            && m_dealtGame == s.active_game_id && !m_dealing;
        seat.insert(QStringLiteral("dealt"), dealtIn);
        seat.insert(QStringLiteral("cards"), cardsOf(i, row));
        // An empty m_turn matches nobody, because an occupied seat has a user id.
        seat.insert(QStringLiteral("turn"), row.user_id == m_turn);
        seat.insert(QStringLiteral("move"), row.user_id == m_moveUser ? m_moveText : QString());
        seat.insert(QStringLiteral("winner"), ended && m_winnerShown && row.user_id == s.winner_user_id);
        view.append(seat);
    }
    m_seatsView = view;
    // One signal serves nearly all the properties, so the info, buttons and side show set by
    // onStatus() reach the view here too.
    emit tableChanged();
}

// The faces a seat shows: the own cards as they turn, the hands of a side
// show the player took part in, and at the end each hand as it turns.
QStringList TeenPattiSocketManager::cardsOf(int seat, const TPUserData &row) const
{
    // There are always three entries, and an empty one is a card with no face to show.
    QStringList cards{QString(), QString(), QString()};
    if (seat == 0)
        for (int k = 0; k < m_ownShown && k < m_ownCards.size(); ++k)
            cards[k] = m_ownCards.at(k);
    // A side show hand replaces all three entries at once, even if the own reveal has turned only
    // one card.
    if (const auto side = m_sideHands.constFind(row.user_id); side != m_sideHands.constEnd())
        cards = *side;
    if (m_status.game_status != 2)
        return cards;
    // A player not in the map counts as 0 turned. With 2, the first two faces come from the final
    // hand and the third stays as set above.
    const int turned = m_endShown.value(row.user_id);
    for (const TPGameUser &u : m_status.game_users) {
        if (u.user_id != row.user_id || u.card1.isEmpty())
            continue;
        const QStringList shown = lowered(u.card1, u.card2, u.card3);
        for (int k = 0; k < turned && k < 3; ++k)
            cards[k] = shown.at(k);
    }
    return cards;
}

// True only for a player who has a seat and is also in the running game's list; a seated player
// who waits for the next game fails.
bool TeenPattiSocketManager::dealtIn(const QString &userId) const
{
    if (seatOf(userId) < 0)
        return false;
    for (const TPGameUser &u : m_status.game_users)
        if (u.user_id == userId)
            return true;
    return false;
}

// A finished side show turns both its hands, once, and only on the devices
// of its two players: everyone else at the table sees nothing of it.
void TeenPattiSocketManager::revealSideShow(const TPGameResponseData &s)
{
    if (!s.slide_show_from_cards.isEmpty() && dealtIn(s.slide_show_from_cards.first().user_id))
        m_showFrom = s.slide_show_from_cards.first().user_id;
    if (!s.slide_show_to_cards.isEmpty() && dealtIn(s.slide_show_to_cards.first().user_id))
        m_showTo = s.slide_show_to_cards.first().user_id;
    const QString own = m_services.config.GetId();
    // The id of the last side show revealed is kept in m_showcardid, so repeats of the same status
    // stop here. So does a side show in which the own player is neither side.
    if (m_showFrom.isEmpty() || m_showTo.isEmpty() || s.slide_show.isEmpty() || m_showcardid == s.slide_show.last().id
        || (m_showFrom != own && m_showTo != own))
        return;
    // The own hand is now known to the player, so his badge turns to Seen even if his row still
    // says "0".
    m_seen = true;
    const SlideShowCard &to = s.slide_show_to_cards.first();
    const SlideShowCard &from = s.slide_show_from_cards.first();
    // Stored by user id, not by seat, so cardsOf() finds the hand wherever the player sits; the
    // next game clears the map.
    m_sideHands.insert(m_showTo, lowered(to.card1, to.card2, to.card3));
    m_sideHands.insert(m_showFrom, lowered(from.card1, from.card2, from.card3));
    m_showcardid = s.slide_show.last().id;
    // Both names are emptied so that the next side show has to supply its own pair.
    m_showFrom.clear();
    m_showTo.clear();
}
