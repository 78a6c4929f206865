// The pointer on the hand: drags, taps, drops and the Group button.
#include "GameManager.h"

#include "Clock.h"

namespace {
const QString Thirteen = QStringLiteral("You have 13 cards, please draw a card to discard.");
} // namespace

// A drag starts only while play is open, before a finish, and for a card that is in the hand and
// has a row. The serial kept here is what hover compares against.
bool GameManager::beginDrag(int serial)
{
    if (!m_canplay || m_finished || !m_hand.card(serial) || rowOf(serial) < 0)
        return false;
    m_dragging = serial;
    emit stateChanged();
    return true;
}

// Neighbours make room: the hand as it would be with the card after toSerial.
void GameManager::hover(int serial, int toSerial)
{
    // Once endDrag has set m_dragging to -1, a late hover for the old card stops here.
    if (serial != m_dragging)
        return;
    if (toSerial < 0 || toSerial == serial || !m_hand.card(toSerial)) {
        placeRows(m_hand.cardsInOrder(), 150);
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    RummyHand preview = m_hand;
    preview.moveAfter(serial, toSerial);
    // placeRows runs while m_hand holds the preview, and the real hand is put back before the
    // signal, so hovering never alters the groups themselves.
    const RummyHand real = std::exchange(m_hand, preview);
    placeRows(m_hand.cardsInOrder(), 150, true);
    m_hand = real;
    emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void GameManager::endDrag()
{
    m_dragging = -1;
    emit stateChanged();
}

void GameManager::tap(int serial)
{
    endDrag();
    if (!m_canplay || m_finished || !m_hand.card(serial))
        return;
    if (m_hand.isRaised(serial)) {
        m_hand.lower(serial);
        m_groupShown = !m_hand.raised().isEmpty();
    } else {
        m_hand.raise(serial);
        const auto raised = m_hand.raised().size();
        // Raising shows the button for two to four raised cards; lowering keeps it while at least
        // one is still up.
        m_groupShown = raised >= 2 && raised <= 4;
    }
    relayout(false);
}

void GameManager::lowerAll()
{
    m_hand.lowerAll();
    m_groupShown = false;
}

void GameManager::dropOnCard(int serial, int toSerial)
{
    endDrag();
    if (!m_hand.moveAfter(serial, toSerial)) {
        dropNowhere(serial);
        return;
    }
    relayout(true, 150);
}

void GameManager::dropOnNewGroup(int serial)
{
    endDrag();
    // With six groups in use there is no new-group target to drop on.
    if (!m_hand.newGroupTarget() || !m_hand.moveToNewGroup(serial)) {
        dropNowhere(serial);
        return;
    }
    // moveToNewGroup has already emptied the raised list; this call also resets m_groupShown.
    lowerAll();
    relayout(true, 150);
}

// A return flight: the card goes back to its slot; a raised card lowers all.
void GameManager::dropNowhere(int serial)
{
    endDrag();
    if (m_hand.isRaised(serial))
        lowerAll();
    relayout(false, 500);
}

void GameManager::dropOnPile(int serial)
{
    endDrag();
    // This is a count, not a flag: it stays above zero until each closePiles call has run out.
    if (m_pilesClosed > 0) {
        dropNowhere(serial);
        return;
    }
    if (m_hand.size() != 14) {
        showtext(Thirteen);
        dropNowhere(serial);
        return;
    }
    discard(serial);
}

void GameManager::dropOnDesk(int serial)
{
    endDrag();
    if (m_hand.size() != 14 || !m_hand.card(serial)) {
        showtext(m_policy.thirteenAtDesk);
        dropNowhere(serial);
        return;
    }
    // From here beginDrag, tap and mayDraw refuse. The card stays in m_hand; just its row moves to
    // the desk.
    m_finished = true;
    m_desk = serial;
    setPlace(serial, QStringLiteral("desk"), 300);
    updateLabels();
    emit stateChanged();
}

void GameManager::clickedgroupbutton()
{
    // groupRaised also returns true when nothing is raised, so the text appears only when the
    // group limit refuses the move.
    if (!m_hand.groupRaised())
        showtext(QStringLiteral("You already have 6 groups"));
    lowerAll();
    relayout(true, 150);
}

void GameManager::clickeddiscard()
{
    if (m_hand.size() != 14 || m_hand.raised().isEmpty()) {
        showtext(Thirteen);
        lowerAll();
        relayout(false);
        return;
    }
    // With several cards raised, the one raised first is discarded.
    discard(m_hand.raised().first());
}
