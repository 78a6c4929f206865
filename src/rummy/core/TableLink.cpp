// A lost link and the drop whose answer went with it.
#include "CachetaConnection.h"

void CachetaConnection::onLinkLost()
{
    m_connectiontext = QStringLiteral("Disconnected");
    if (!m_dropLostOn && !m_hand->unansweredDrop().isEmpty())
        m_dropLostOn = m_link;
    emit tableChanged();
}

// The first status asked for over a new link tells what the server did with
// a drop left unanswered: a further copy of the card on the pile, or in the
// hand of a player who took it from there, means it was taken; otherwise it
// comes back, and a turn that has passed meanwhile ends as a time-out does.
void CachetaConnection::settleLostDrop(const CachetaGameData &status, int link)
{
    if (!m_dropLostOn || link <= m_dropLostOn)
        return;
    m_dropLostOn = 0;
    const QString id = m_hand->unansweredDrop();
    if (id.isEmpty())
        return;
    int copies = 0;
    for (const DropCard &card : status.drop_card)
        copies += card.card.compare(id, Qt::CaseInsensitive) == 0 ? 1 : 0;
    const LastCard &taken = status.last_card;
    const bool picked = taken.isDeleted == QLatin1String("0") && taken.is_drop_card != QLatin1String("0")
        && taken.user_id != m_services.config.GetId() && taken.card.compare(id, Qt::CaseInsensitive) == 0;
    const bool wasTaken = copies > m_dropPileCopies || picked;
    m_hand->settleUnansweredDrop(wasTaken);
    if (!wasTaken && status.chaal != m_services.config.GetId())
        m_hand->timeOut();
}
