/*
 * Turns each full status into what the table shows. onStatus() places the players, then decides by
 * the phase flags whether to count down, deal, open a betting panel or show the winner. The middle
 * cards and the hand reading are brought up to date before drawSeats() builds a fresh view of the
 * seats. Statuses may repeat or skip stages, so one-time steps are guarded by flags or by a count
 * of the cards already dealt.
 */
#include "PokerGameSocketManager.h"

#include "MoneyText.h"
#include "Pictures.h"
#include "TableHands.h"
#include "TableSeats.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPoker)

namespace {
const QString Empty = QStringLiteral("0");
} // namespace

// Gives -1 for a player who is not among the drawn seats; dealHole() skips such a player, who may
// have left between two cards.
int PokerGameSocketManager::seatOf(const QString &userId) const
{
    for (int i = 0; i < m_placement.size() && i < SeatCount; ++i)
        if (m_placement.at(i).user_id == userId)
            return i;
    return -1;
}

void PokerGameSocketManager::onStatus(const PokerGameData &status)
{
    const QString own = m_services.config.GetId();
    const auto placement = tableseats::ownFirst<PokerGameDataTableUser>(
        status.table_users, own, [](const PokerGameDataTableUser &r) { return r.user_id; },
        [](const PokerGameDataTableUser &r) { return r.id == Empty; }, true);
    if (!placement) {
        // The player no longer sits at this table.
        home();
        return;
    }
    m_status = status;
    // The fresh status decides whose turn it is, so the local mark of a move already made is
    // dropped.
    m_acted = false;
    m_placement = placement->mid(0, SeatCount);
    // No start has been asked for yet: only the seats matter, and afterGame() decides between
    // waiting and counting down.
    if (!m_gamestart) {
        m_panel = NoPanel;
        drawSeats();
        afterGame();
        return;
    }
    // Taken once per game, so later statuses with game_status 1 do not deal the hole cards again.
    if (!m_isstarted && status.game_status == 1) {
        m_isstarted = true;
        m_countdown = 0;
        QStringList dealtIn;
        // Looping over the seats first gives the dealing order by seat and leaves out those not in
        // the game: seats A, B, C with game users C, A give A, C.
        for (const PokerGameDataTableUser &row : m_placement)
            for (const PokerGameDataGameUser &u : status.game_users)
                if (u.user_id == row.user_id)
                    dealtIn.append(row.user_id);
        dealHole(*this, dealtIn);
    }
    // The start was asked for, but no status has confirmed it yet.
    if (!m_isstarted) {
        drawSeats();
        return;
    }
    m_betsShown = true;
    drawMiddle();
    evaluate();
    m_totalbet = QStringLiteral("Total Bet: ") + money::FormatNumber(status.game_amount);
    const bool running = status.game_status == 1;
    // Closed first, so that the panel does not outlive the player's turn.
    m_panel = NoPanel;
    if (running && status.chaal == own) {
        m_panel = status.check == 0 ? CallPanel : status.check == 1 ? CheckPanel : NoPanel;
        refreshLabels();
        // The first player's bet may have grown since the slider last moved, so its amount is
        // worked out again from the same position.
        if (m_panel != NoPanel)
            sliderminamount(m_sliderValue);
    }
    if (status.game_status == 2 && !m_gameended) {
        // Set before the routine starts, so that a repeated end status does not run it twice and
        // the redraws show every player's cards.
        m_gameended = true;
        winnerSequence(*this);
    }
    drawSeats();
}

// Every middle card not shown yet is dealt, so a stage missed between two
// statuses still appears. The list holds the newest card first.
void PokerGameSocketManager::drawMiddle()
{
    const auto &rows = m_status.middle_card;
    const int n = std::min<int>(int(rows.size()), 5);
    if (n <= m_middleShown)
        return;
    const int from = m_middleShown;
    // Raised before the cards land, so a status that comes during the flight does not deal them
    // again. With 3 shown and 5 rows, places 3 and 4 are dealt, from rows 1 and 0.
    m_middleShown = n;
    dealMiddle(*this, from, n);
}

void PokerGameSocketManager::evaluate()
{
    // Without own cards the last role, value and text stay as they are.
    if (m_status.cards.isEmpty())
        return;
    const PokerCard &hole = m_status.cards.first();
    m_mycards = {hole.card1.toLower(), hole.card2.toLower()};
    QStringList ids = m_mycards;
    // The hand is read from the hole cards and whatever is out: five codes after a flop of three.
    for (const PokerMiddleCard &m : m_status.middle_card)
        ids.append(m.card);
    const tablehands::Hand hand = tablehands::poker(ids);
    if (!hand.ok()) {
        // A card the table cannot read leaves the last reading; the redraw goes on.
        qCWarning(lcPoker).noquote() << hand.error;
        return;
    }
    m_role = hand.code;
    m_valueSum = hand.valueSum;
    m_typetext = hand.code == 1 ? QStringLiteral("ROYAL FLUSH") : hand.label;
}

void PokerGameSocketManager::drawSeats()
{
    const QString own = m_services.config.GetId();
    const PokerGameData &s = m_status;
    const bool running = m_isstarted && s.game_status == 1;
    QVariantList view;
    for (int i = 0; i < SeatCount; ++i) {
        QVariantMap seat;
        const bool occupied = i < m_placement.size();
        // Seat 0 counts as occupied even before the first status, and is then filled from the
        // player's own profile.
        seat.insert(QStringLiteral("occupied"), occupied || i == 0);
        if (!occupied) {
            if (i == 0) {
                seat.insert(QStringLiteral("name"), m_services.config.GetName());
                seat.insert(QStringLiteral("balance"), money::FormatOwnBalance(m_services.config.GetWallet()));
                seat.insert(QStringLiteral("picture"),
                    m_services.pictures.address(Pictures::Folder::Post, m_services.config.GetProfilePic()).toString());
            }
            // An empty seat other than the first carries the occupied flag alone.
            view.append(seat);
            continue;
        }
        const PokerGameDataTableUser &row = m_placement.at(i);
        seat.insert(QStringLiteral("userId"), row.user_id);
        seat.insert(QStringLiteral("name"), row.name);
        seat.insert(QStringLiteral("balance"), money::FormatNumber(row.wallet));
        seat.insert(QStringLiteral("picture"),
            row.profile_pic.isEmpty()
                ? QString()
                : m_services.pictures.address(Pictures::Folder::Post, row.profile_pic).toString());
        QString bet;
        bool dealtIn = false, packed = false;
        QStringList cards{QString(), QString()};
        // Seats and game players are separate lists, matched by user id. A seated player who is
        // not in the game keeps an empty bet and two empty card codes.
        for (const PokerGameDataGameUser &u : s.game_users) {
            if (u.user_id != row.user_id)
                continue;
            bet = u.total_amount;
            dealtIn = m_isstarted;
            packed = u.packed == QLatin1String("1");
            // The cards of the other players reach the view only once the game has ended.
            if (m_gameended)
                cards = QStringList{u.card1.toLower(), u.card2.toLower()};
        }
        // The own cards come from evaluate() and are shown while the game still runs.
        if (i == 0 && dealtIn && !m_mycards.isEmpty())
            cards = m_mycards;
        seat.insert(QStringLiteral("bet"), m_betsShown ? bet : QString());
        // False while the cards fly; dealHole() clears m_dealing and redraws when the last one has
        // landed.
        seat.insert(QStringLiteral("dealt"), dealtIn && !m_dealing);
        seat.insert(QStringLiteral("packed"), packed);
        seat.insert(QStringLiteral("cards"), cards);
        // The own timer stops with the player's move, before the next status.
        seat.insert(QStringLiteral("turn"), running && s.chaal == row.user_id && !(row.user_id == own && m_acted));
        seat.insert(QStringLiteral("winner"), !m_winner.isEmpty() && m_winner == row.user_id);
        view.append(seat);
    }
    m_seatsView = view;
    emit tableChanged();
}

// Between games: alone at the table the player waits; with company one
// countdown starts the next game.
void PokerGameSocketManager::afterGame()
{
    // Every status between games leads here, so m_counting is what keeps the countdown single.
    // With one player seated m_waiting is true and nothing starts; with two or more the next round
    // number goes to the routine.
    m_waiting = m_placement.size() < 2;
    if (!m_waiting && !m_counting)
        startCountdown(*this, ++m_countdownRound);
    emit tableChanged();
}
