/*
 * Holds the betting gate, card faces and winner blink that card tables share. A tap goes from
 * tapArea() through placebet() to the table's own betOn(), and the gate is checked on the way. The
 * setters for gate and highlight signal only real changes, while flipCards() signals each time.
 */
#include "CardRound.h"

#include "CardId.h"

void CardRound::setGate(bool open)
{
    if (m_gamestart == open)
        return;
    m_gamestart = open;
    emit gateChanged();
}

void CardRound::tapArea(int area)
{
    if (area >= 0 && area < m_game.areas.size())
        placebet(m_game.areas.at(area).code);
}

void CardRound::placebet(const QString &bettype)
{
    const int area = areaOfWinning(bettype);
    if (!m_gamestart) {
        pleaseWait();
        return;
    }
    // An unknown area code or no chosen chip ends the tap silently.
    if (area >= 0 && m_chosen >= 0)
        betOn(bettype, area, m_chosen);
}

void CardRound::pleaseWait()
{
    showtoastmessage(QStringLiteral("Please wait for the round to start"));
}

void CardRound::flipCards()
{
    m_services.audio.play(QStringLiteral("card"));
    ++m_flips;
    emit facesChanged();
}

// A card that names no face keeps what its holder showed.
void CardRound::showFaces(const QList<GameCard> &cards)
{
    QStringList faces = m_faces;
    for (int i = 0; i < cards.size(); ++i) {
        const QString name = cards::normalised(cards.at(i).card);
        // Grows the list only as far as needed; a new holder whose card is unreadable stays an
        // empty string.
        while (faces.size() <= i)
            faces.append(QString());
        if (cards::read(name).valid())
            faces[i] = name;
    }
    if (m_cardSlots > 0 && faces.size() > m_cardSlots) {
        // The last readable card wins the slot: with 6 slots and 8 cards, the eighth replaces the
        // sixth.
        for (qsizetype i = m_cardSlots; i < faces.size(); ++i) {
            if (!faces.at(i).isEmpty())
                faces[m_cardSlots - 1] = faces.at(i);
        }
        faces.resize(m_cardSlots);
    }
    m_faces = faces;
    emit facesChanged();
}

void CardRound::showBacks()
{
    if (m_faces.isEmpty())
        return;
    m_faces.clear();
    emit facesChanged();
}

QVariantList CardRound::highlightedAreas() const
{
    QVariantList areas;
    for (int area : m_highlighted)
        areas.append(area);
    return areas;
}

void CardRound::setHighlighted(const QList<int> &areas)
{
    if (m_highlighted == areas)
        return;
    m_highlighted = areas;
    emit highlightChanged();
}

Routine CardRound::HighlightWinner(CardRound &self, QList<int> areas)
{
    self.m_services.audio.play(QStringLiteral("winner"));
    for (int step = 0; step < 6; ++step) {
        self.setHighlighted(step % 2 == 0 ? areas : QList<int>());
        // Five waits of 500 ms make 2.5 s; the sixth step only turns the areas dark.
        if (step < 5)
            co_await self.m_services.clock.sleep(500);
    }
}

bool CardRound::firstReveal(const QString &roundId)
{
    // Only the latest id is kept. It starts empty, so a round without an id is not revealed.
    if (roundId == m_revealed)
        return false;
    m_revealed = roundId;
    return true;
}
