// What the table's socket brings: the seat, the dealt cards, the drawn card,
// the answer to a drop, the triggers, the next game and the turn's seconds.
#include "CachetaConnection.h"

#include "Json.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRummy)

namespace {
// An answer that cannot be read changes nothing but the log.
void unreadable(const char *event)
{
    qCInfo(lcRummy) << "unreadable" << event << "answer";
}
} // namespace

void CachetaConnection::onGetTable(const QByteArray &text)
{
    const auto reply = json::parse<SocketResponse>(text);
    if (!reply) {
        unreadable("get-table");
        return;
    }
    m_socketResponse = *reply;
    // From here on requestStatus sends its calls; before this it returns without asking.
    m_haveTable = true;
    if (reply->code == 406) {
        toast(reply->message);
        leaveAfter(*this, m_variant.leaveAfterRefusalMs);
    }
}

void CachetaConnection::onMyCard(const QByteArray &text)
{
    const auto reply = json::parse<JsonCardData>(text);
    if (!reply) {
        unreadable("my-card");
        return;
    }
    // Names are appended in lower case, and the list starts empty for a new deal because
    // resetTable clears it.
    for (const MYCardData &card : reply->cards)
        m_cardNames.append(card.card.toLower());
    if (!reply->cards.isEmpty())
        m_services.sound.PlayClip(QStringLiteral("card"));
    // Each deal brings the Drop button, which a series table hides at its reset.
    if (!m_dropShown) {
        m_dropShown = true;
        emit tableChanged();
    }
    // onStatus stores the status before it asks for the cards, so the joker passed here comes from
    // the newest status.
    m_hand->deal(m_cardNames, m_last.joker);
}

// The two sources answer in different shapes: the pile's reply names the card in "card", the
// deck's in "cards". An unreadable or empty reply leaves the id empty, and the hand is still told,
// so it learns that the draw brought nothing.
void CachetaConnection::onGetCard(const QByteArray &text, bool fromPile)
{
    QString id;
    if (fromPile) {
        const auto reply = json::parse<DropCardResponse>(text);
        if (!reply)
            unreadable("get-drop-card");
        else if (!reply->card.isEmpty())
            id = reply->card.first().card;
    } else {
        const auto reply = json::parse<OneCard>(text);
        if (!reply)
            unreadable("get-card");
        else if (!reply->card.isEmpty())
            id = reply->card.first().cards;
    }
    if (!id.isEmpty())
        m_services.sound.PlayClip(QStringLiteral("card"));
    m_hand->cardGranted(id, fromPile);
}

void CachetaConnection::onDropCard(const QByteArray &text)
{
    const auto reply = json::parse<OnDropCardData>(text);
    if (!reply) {
        unreadable("drop-card");
        // An unreadable answer counts as a refusal, so the hand gets an outcome for its drop
        // either way.
        m_hand->dropAnswered(false, QString());
        return;
    }
    if (reply->code == 200)
        m_services.sound.PlayClip(QStringLiteral("card"));
    m_hand->dropAnswered(reply->code == 200, reply->message);
}

void CachetaConnection::onTrigger(const QString &text)
{
    // Any text but "call_status" is itself the game id. It is stored first because requestStatus
    // sends it along.
    if (text != QLatin1String("call_status"))
        m_gameID = text;
    requestStatus(*this);
}

void CachetaConnection::onStartGame(const QByteArray &text)
{
    const auto reply = json::parse<GameResponse>(text);
    if (reply && m_variant.startGameSetsGameId)
        m_gameID = reply->game_id;
}

void CachetaConnection::onTimer(const QString &text)
{
    bool number = false;
    const int seconds = text.trimmed().toInt(&number);
    // Text that is not a number counts as zero seconds but can still be shown as the waiting text
    // below.
    m_chaaltimer = number ? seconds : 0;
    if (!m_variant.timerWritesJoin) {
        updateTimers();
        return;
    }
    // "7" is shown as it came, while "1" and "15" both give "Lets Start!!!".
    m_joinText = m_chaaltimer == 1 || m_chaaltimer > 10 ? QStringLiteral("Lets Start!!!") : text;
    updateTimers();
    emit tableChanged();
}

void CachetaConnection::OnTurnamentTimer(const QString &text)
{
    bool number = false;
    const int t = text.trimmed().toInt(&number);
    if (!number) {
        unreadable("tournament_start_time");
        return;
    }
    // 45 gives "45 sec" and 125 gives "2 min 5 sec". At zero or below the text is still written,
    // but the countdown is hidden.
    const QString left = t > -60 && t < 60 ? QStringLiteral("%1 sec").arg(t % 60)
                                           : QStringLiteral("%1 min %2 sec").arg(t / 60).arg(t % 60);
    m_joinText = QStringLiteral("Round will start in ") + left;
    m_countdownShown = t > 0;
    emit tableChanged();
}
