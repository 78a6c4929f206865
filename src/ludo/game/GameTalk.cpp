/*
 * Handles the room's ready and chat events, sends the player's own phrases and emoji, and shows
 * the bots' faces and the player window. Chat travels as text with the sender's name behind a
 * semicolon; takeEvent unpacks it and emits bubble. Own messages are shown by a direct bubble as
 * well as being raised to the room. The bots' faces are emitted here only and not sent. m_reacting
 * lets one round of faces finish before another can begin.
 */
#include "GameGUIController.h"

#include "Catalogue.h"

#include "Services.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLudoBoard)

// Talking across the board: the ready count, phrases and emoji in the seats'
// bubbles, and the bots' faces when a pawn is sent home.

namespace ludo {

namespace {
constexpr int EmojiPerPack = 12;
// The bound for what is shown, while EmojiPerPack bounds what is sent: a received index may go up
// to 71, but this side offers 0 to 11. SadFace can lie above 11 because it is not sent.
constexpr int EmojiPictures = 72; // every pack of the shop
constexpr int HappyFace = 2;
constexpr int SadFace = 18;
} // namespace

// Needs m_play. A sender without a seat gives -1 and its chat is dropped, but a ready message
// counts without a seat check. An empty nickname is replaced by the seat's player id for the chat
// parsers.
void GameGUIController::takeEvent(int code, const wire::Content &content, int sender)
{
    const Match &match = m_play->match();
    const int seat = match.seatOfActor(sender);
    const QString nickname = m_session.rooms().player(sender).nickname;
    if (code == wire::BoardReady) {
        ++m_ready;
        ready();
    } else if (code == wire::ChatText && seat >= 0) {
        const auto message = wire::chatText(content, nickname.isEmpty() ? match.players().at(seat).id : nickname);
        if (message)
            emit bubble(seat, *message, -1);
    } else if (code == wire::ChatEmoji && seat >= 0) {
        const auto index = wire::chatEmoji(content, nickname.isEmpty() ? match.players().at(seat).id : nickname);
        if (index && *index >= 0)
            emit bubble(seat, QString(), std::min(*index, EmojiPictures - 1));
    }
}

QStringList GameGUIController::phrases() const
{
    return catalogue::chatMessages();
}

int GameGUIController::emojiCount() const
{
    return EmojiPerPack;
}

QString GameGUIController::chatButtonText() const
{
    return m_chatShown ? QStringLiteral("X") : QStringLiteral("CHAT");
}

void GameGUIController::ShowHideChatWindow()
{
    m_chatShown = !m_chatShown;
    emit chatChanged();
}

// Only phrases of the catalogue go out; other text is dropped and the chat window stays open.
void GameGUIController::SendMessageEvent(const QString &phrase)
{
    if (!catalogue::chatMessages().contains(phrase))
        return;
    m_session.rooms().raise(wire::ChatText, wire::Content::of(phrase + QLatin1Char(';') + ownNickname()));
    m_chatShown = false;
    emit chatChanged();
    emit bubble(m_play->match().myIndex(), phrase, -1);
}

void GameGUIController::SendMessageEventEmoji(int index)
{
    if (index < 0 || index >= EmojiPerPack)
        return;
    // Index 2 goes out as "2;" followed by the own nickname, the same form as a phrase.
    m_session.rooms().raise(
        wire::ChatEmoji, wire::Content::of(QString::number(index) + QLatin1Char(';') + ownNickname()));
    m_chatShown = false;
    emit chatChanged();
    emit bubble(m_play->match().myIndex(), QString(), index);
}

// owner is the seat that lost a pawn. A request during a running reaction is dropped, not queued.
void GameGUIController::botReaction(int owner)
{
    if (m_reacting)
        return; // one reaction at a time
    m_reacting = true;
    reaction(*this, owner);
}

// The bots answer one after another, each followed by a pause of 500 to 1500 ms. With three bots
// the flag is held for about 1.6 to 4.6 seconds, counting the last 100 ms; without bots only for
// those 100 ms.
Routine GameGUIController::reaction(GameGUIController &self, int owner)
{
    const Match &match = self.m_play->match();
    Services &s = self.m_session.services();
    for (int seat = 0; seat < match.seatCount(); ++seat) {
        if (!match.players().at(seat).bot)
            continue;
        emit self.bubble(seat, QString(), seat == owner ? SadFace : HappyFace);
        co_await s.clock.sleep(qint64(s.random.between(500, 1500)));
    }
    co_await s.clock.sleep(100);
    self.m_reacting = false;
}

// A seat that has left or finished does not open the window.
void GameGUIController::ButtonClick(int seat)
{
    if (!m_play || seat < 0 || seat >= m_play->match().seatCount())
        return;
    if (!m_seatViews.at(seat).left && !m_seatViews.at(seat).place)
        ShowPlayerInfo(seat);
}

// Checks the seat again because QML can call it directly, not only through ButtonClick.
void GameGUIController::ShowPlayerInfo(int seat)
{
    if (!m_play || seat < 0 || seat >= m_play->match().seatCount())
        return;
    const bool own = seat == m_play->match().myIndex();
    m_info = {{QStringLiteral("shown"), true}, {QStringLiteral("name"), m_play->match().players().at(seat).name},
        {QStringLiteral("avatar"), m_seatViews.at(seat).avatar}, {QStringLiteral("own"), own}};
    emit playerInfoChanged();
}

void GameGUIController::HidePlayerInfo()
{
    // Only the flag changes; name and avatar stay until the next ShowPlayerInfo replaces the whole
    // map.
    m_info.insert(QStringLiteral("shown"), false);
    emit playerInfoChanged();
}

// What is handed to the device is a line of text ending in the configured BaseUrl.
void GameGUIController::ShareScreenShot()
{
    Services &s = m_session.services();
    s.device.share(QStringLiteral("Play Ludo Kelvara ") + s.config.settings().BaseUrl.toString());
}

} // namespace ludo
