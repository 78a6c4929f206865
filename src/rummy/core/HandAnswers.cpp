// The server's answers to a drop, the declare dialogue, the time-out and the
// reset between games.
#include "GameManager.h"

#include "Clock.h"

void GameManager::dropAnswered(bool accepted, const QString &message)
{
    const int serial = m_isdeclared ? m_desk : m_discarding;
    if (!accepted) {
        // The card comes back, and a refused finish card ends the declare.
        if (m_isdeclared) {
            m_isdeclared = false;
            m_desk = m_detached = -1;
        }
        m_discarding = -1;
        if (serial >= 0 && m_hand.card(serial))
            setPlace(serial, QStringLiteral("hand"), 500);
        relayout(false, 500);
        if (!message.isEmpty())
            m_table.toast(message);
        return;
    }
    closePiles();
    if (serial < 0 || !m_hand.card(serial))
        return;
    m_hand.remove(serial);
    if (m_isdeclared)
        setPlace(serial, QStringLiteral("desk"), 0);
    else
        removeRow(serial);
    m_discarding = -1;
    lowerAll();
    relayout(true);
    if (!m_isdeclared)
        return;
    m_detached = -1;
    const bool correct =
        (m_check.numofmatchcards == 13 || m_check.numofmatchcards == 14) && melds::isvaliddeclare(m_check);
    if (!m_policy.checkBeforeDeclare) {
        m_table.declare(correct);
        return;
    }
    if (correct) {
        m_table.declare(true);
        return;
    }
    // The server took the card as a discard; play goes on without it.
    m_isdeclared = false;
    m_desk = -1;
    removeRow(serial);
    m_table.toast(QStringLiteral("Cannot accept wrong declare"));
    emit stateChanged();
}

QString GameManager::unansweredDrop() const
{
    const RummyHand::Card *card = m_hand.card(m_isdeclared ? m_desk : m_discarding);
    return card ? card->id : QString();
}

void GameManager::settleUnansweredDrop(bool taken)
{
    if (unansweredDrop().isEmpty())
        return;
    if (taken && m_isdeclared) {
        // The server has moved on: the card went to the pile as a discard.
        m_isdeclared = false;
        m_discarding = std::exchange(m_desk, -1);
        m_detached = -1;
        emit stateChanged();
    }
    dropAnswered(taken, QString());
}

void GameManager::Finishyes()
{
    if (!m_finished || m_desk < 0)
        return;
    const RummyHand::Card *card = m_hand.card(m_desk);
    if (!card)
        return;
    // Counted with the finish card still in its group.
    if (m_policy.checkBeforeDeclare && m_check.numofmatchcards != 13 && m_check.numofmatchcards != 14) {
        showtext(m_policy.notAllValid);
        finishno();
        return;
    }
    if (card->id == QLatin1String("jkr1") || card->id == QLatin1String("jkr2")) {
        m_table.toast(m_policy.jokerDeclare);
        finishno();
        return;
    }
    m_isdeclared = true;
    m_finished = false;
    if (m_policy.checkBeforeDeclare)
        m_detached = m_desk;
    m_table.dropCard(card->id.toUpper());
    emit stateChanged();
}

// The confirm that sends the finish card without the printed-joker test.
void GameManager::Finishwrongyes()
{
    if (m_desk < 0 || !m_hand.card(m_desk))
        return;
    m_isdeclared = true;
    m_finished = false;
    m_table.dropCard(m_hand.card(m_desk)->id.toUpper());
    emit stateChanged();
}

// A card thrown for the player without a word to the server.
void GameManager::autochaal(int serial)
{
    if (!m_hand.card(serial))
        return;
    // Sent as a discard, the card stays in the hand until the answer, so a
    // refusal brings it back.
    if (m_policy.autochaalSends) {
        if (m_hand.size() == 14 && m_discarding < 0)
            discard(serial);
        return;
    }
    setPlace(serial, QStringLiteral("pile"), 500);
    m_hand.remove(serial);
    lowerAll();
    relayout(true);
    removeLater(*this, serial, m_generation);
}

Routine GameManager::removeLater(GameManager &self, int serial, int generation)
{
    co_await self.m_clock.sleep(500);
    if (generation == self.m_generation)
        self.removeRow(serial);
}

void GameManager::dropcardscript(int serial)
{
    discard(serial);
}

void GameManager::finishno()
{
    if (!m_finished)
        return;
    m_finished = false;
    const int serial = std::exchange(m_desk, -1);
    if (serial >= 0)
        setPlace(serial, QStringLiteral("hand"), 500);
    relayout(false, 500);
}

// Once per turn: a card on the desk comes back first, then the card last
// drawn leaves the hand; nothing is sent, the server has discarded it.
void GameManager::timeOut()
{
    // A discard or a declare on its way is settled by the server's answer.
    if (m_hand.size() != 14 || m_isdeclared || m_discarding >= 0)
        return;
    finishno();
    endDrag();
    int serial = m_drawn;
    if (!m_hand.card(serial) || serial == m_discarding) {
        const QList<RummyHand::Card> order = m_hand.cardsInOrder();
        serial = order.last().serial;
    }
    m_hand.remove(serial);
    removeRow(serial);
    m_drawn = -1;
    setGlows(m_deckGlow, false, false);
    lowerAll();
    relayout(true);
}

void GameManager::reset()
{
    ++m_generation;
    beginResetModel();
    m_rows.clear();
    m_hand.clear();
    endResetModel();
    m_dealt.clear();
    m_wild.clear();
    m_check = {};
    m_labels.clear();
    m_dragging = m_discarding = m_desk = m_drawn = m_detached = -1;
    m_pilesClosed = 0;
    m_active = m_dealing = m_canplay = m_wildShown = m_ischaal = m_getcard = false;
    m_placeholderclicked = m_finished = m_isdeclared = m_groupShown = false;
    m_deckGlow = m_pileGlow = m_deskGlow = false;
    m_warning.clear();
    emit labelsChanged();
    emit warningChanged();
    emit layoutChanged();
    emit stateChanged();
}
