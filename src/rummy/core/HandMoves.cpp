// The deal and the turn's moves: draw, discard, declare, the time-out.
#include "GameManager.h"

#include "CardId.h"
#include "Clock.h"

namespace {
const QString WaitForChaal = QStringLiteral("Please Wait For Your Chaal");
const QString Fourteen = QStringLiteral("You already have 14 cards, Please Discard a Card");

bool printedJoker(const QString &id)
{
    // The comparison is case-sensitive, so the id must come in lower case, as pileTop delivers it.
    return id == QLatin1String("jkr1") || id == QLatin1String("jkr2");
}
} // namespace

void GameManager::setActive(bool on)
{
    if (m_active == on)
        return;
    m_active = on;
    emit stateChanged();
}

void GameManager::setWild(const QString &joker)
{
    const QString wild = joker.toLower();
    if (wild == m_wild)
        return;
    m_wild = wild;
    if (m_canplay)
        judgeHand();
    changed();
}

// The deal waits for the dealt ids; a second deal of the same game is ignored.
void GameManager::deal(const QStringList &ids, const QString &joker)
{
    setActive(true);
    // m_dealing covers the first wait, when the hand is still empty and its size could not reveal
    // a deal under way.
    if (ids.isEmpty() || m_dealing || m_hand.size() > 0)
        return;
    m_dealing = true;
    m_dealt.clear();
    for (const QString &id : ids)
        m_dealt.append(id.toLower());
    setWild(joker);
    dealing(*this, m_generation);
}

// Every wait is followed by a test of the generation, so a routine started for an earlier one ends
// without touching the present hand or rows.
Routine GameManager::dealing(GameManager &self, int generation)
{
    Clock &clock = self.m_clock;
    co_await clock.sleep(1400);
    if (generation != self.m_generation)
        co_return;
    self.m_hand.deal(self.m_dealt);
    const QList<RummyHand::Card> order = self.m_hand.cardsInOrder();
    self.beginResetModel();
    self.m_rows.clear();
    for (const RummyHand::Card &card : order)
        self.m_rows.append(Row{card.serial, card.id, QStringLiteral("spawn"), 0, 0, false, 100});
    self.endResetModel();
    self.placeRows(order, 100);
    emit self.stateChanged(); // Drop comes with the cards
    // The loop walks a copy of the card order, so a change to m_hand during a wait cannot upset
    // it.
    for (const RummyHand::Card &card : order) {
        co_await clock.sleep(100);
        if (generation != self.m_generation)
            co_return;
        self.setPlace(card.serial, QStringLiteral("hand"), 100);
    }
    // The last card is in: the faces turn, the wild card comes and the
    // groups are spaced, side by side; play opens a second after the spacing.
    turnFaces(self, generation);
    self.m_wildShown = true;
    emit self.stateChanged();
    self.placeRows(self.m_hand.cardsInOrder(), 10);
    for (qsizetype i = 0; i < order.size(); ++i) {
        co_await clock.sleep(10); // each card takes its slot in turn
        if (generation != self.m_generation)
            co_return;
    }
    co_await clock.sleep(1000);
    if (generation != self.m_generation)
        co_return;
    self.m_dealing = false;
    // This flag opens beginDrag, tap, mayDraw and cardGranted, all of which refuse before it is
    // set.
    self.m_canplay = true;
    self.relayout(true);
}

Routine GameManager::turnFaces(GameManager &self, int generation)
{
    // The size is read again on each pass, because rows may come or go during the wait.
    for (int i = 0; i < self.m_rows.size(); ++i) {
        self.m_rows[i].faceUp = true;
        emit self.dataChanged(self.index(i), self.index(i));
        co_await self.m_clock.sleep(100);
        if (generation != self.m_generation)
            co_return;
    }
}

void GameManager::setTurn(bool ischaal)
{
    // The draw is renewed before the early return, so a repeated report of the same turn still
    // allows another try after a refused tap.
    if (ischaal)
        m_getcard = true;
    if (m_ischaal == ischaal)
        return;
    m_ischaal = ischaal;
    emit stateChanged();
}

void GameManager::setGlows(bool deck, bool pile, bool desk)
{
    if (m_deckGlow == deck && m_pileGlow == pile && m_deskGlow == desk)
        return;
    m_deckGlow = deck;
    m_pileGlow = pile;
    m_deskGlow = desk;
    emit stateChanged();
}

void GameManager::showHints(bool on)
{
    // The desk's glow is passed back unchanged, as it follows the draw and the discard, not the
    // hints.
    setGlows(on, on, m_deskGlow);
}

// A draw from the deck or the pile: the first tap of a turn uses it up, even
// when it is refused.
bool GameManager::mayDraw()
{
    if (!m_canplay || m_finished || !m_getcard)
        return false;
    // Spent before the checks below, so a refused tap is not answered with the same text again
    // until setTurn renews the draw.
    m_getcard = false;
    if (!m_ischaal || m_table.declareReported()) {
        showtext(WaitForChaal);
        return false;
    }
    if (m_hand.size() != 13) {
        showtext(Fourteen);
        return false;
    }
    return true;
}

void GameManager::tapDeck()
{
    // The closed piles are tested first: the short circuit keeps a tap on them from spending the
    // draw in mayDraw.
    if (m_pilesClosed > 0 || !mayDraw())
        return;
    m_placeholderclicked = true;
    afterDeckTap(*this, m_generation);
    setGlows(false, m_pileGlow, true);
    m_table.askCard();
}

Routine GameManager::afterDeckTap(GameManager &self, int generation)
{
    co_await self.m_clock.sleep(1000);
    if (generation == self.m_generation)
        self.m_placeholderclicked = false;
}

void GameManager::tapPile()
{
    if (m_pilesClosed > 0 || !mayDraw())
        return;
    const QString top = m_table.pileTop();
    // The wild rank counts only when it is above zero. An empty pile gives no message, a joker
    // gives a toast.
    if (top.isEmpty() || printedJoker(top) || (wildRank() > 0 && cards::read(top).rank == wildRank())) {
        if (!top.isEmpty())
            m_table.toast(QStringLiteral("You cannot pick joker card"));
        // Nothing was asked of the table, so the draw is given back and the player can still turn
        // to the deck.
        m_getcard = true;
        return;
    }
    setGlows(false, m_pileGlow, true);
    m_table.askPileCard();
}

void GameManager::cardGranted(const QString &id, bool fromPile)
{
    const QString code = id.trimmed().toLower();
    if (code.isEmpty() || !m_canplay)
        return;
    const int serial = m_hand.add(code);
    m_drawn = serial;
    // The new row goes last because RummyHand::add also puts the card at the end of the hand,
    // whether in a group of its own or in the last one.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append(Row{serial, code, fromPile ? QStringLiteral("pile") : QStringLiteral("deck"), 0, 0, true, 500});
    endInsertRows();
    judgeHand();
    flyIn(*this, serial, m_generation);
}

// One frame at the deck or the pile, then half a second to the last slot.
Routine GameManager::flyIn(GameManager &self, int serial, int generation)
{
    co_await self.m_clock.sleep(16);
    if (generation != self.m_generation)
        co_return;
    self.relayout(true, 100);
    self.setPlace(serial, QStringLiteral("hand"), 500);
}

void GameManager::closePiles()
{
    // Counting lets closings overlap. Two calls at 0 and 1 second raise it to 2; it falls to 1 at
    // 2.5 seconds and to 0 at 3.5, so the later call decides when the piles open.
    ++m_pilesClosed;
    reopenPiles(*this, m_generation);
}

Routine GameManager::reopenPiles(GameManager &self, int generation)
{
    co_await self.m_clock.sleep(2500);
    if (generation == self.m_generation)
        --self.m_pilesClosed;
}

void GameManager::discard(int serial)
{
    // The pointer leads into m_hand, so the hand must not change before dropCard below has read
    // the id.
    const RummyHand::Card *card = m_hand.card(serial);
    if (!card)
        return;
    // The card is not removed from the hand here: its serial is remembered and its row goes to
    // "sent" while the table is asked.
    m_discarding = serial;
    setGlows(m_deckGlow, false, false);
    setPlace(serial, QStringLiteral("sent"), 300);
    m_table.dropCard(card->id.toUpper());
}
