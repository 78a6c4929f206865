/*
 * Runs the result screen of a match: enter() reads the finished match from the session, and room
 * events then drive the chat bubbles and the rematch handshake. Each side announces its wish to
 * play again with a Rematch event, and a side that has both sent and received one loads the board.
 * m_sentRematch and m_rematchRequest hold the two halves, so either may come first. Leaving for
 * the board or for the menu drops the room subscription.
 */
#include "WinnerControllerScript.h"

#include "Catalogue.h"
#include "LudoCoins.h"

#include "Services.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLudoBoard)

namespace ludo {

namespace {
constexpr double LongBackgroundTimeout = 300;
constexpr int ShareReward = 50;
const QString IWantPlayAgain = QStringLiteral("I want to play again!");
const QString CantPlayRightNow = QStringLiteral("Can't play right now");

// Gives the first filled opponent seat, or null when no seat is filled, so a caller has to test
// the result as oppoName() does.
const Slot *opponent(const LudoMatch &match)
{
    for (const Slot &slot : match.opponents.all())
        if (slot.filled)
            return &slot;
    return nullptr;
}
} // namespace

WinnerControllerScript::WinnerControllerScript(LudoSession &session, QObject *parent)
    : Scene(parent), m_session(session)
{
    // The handle is kept so that unsubscribe() can cut this one connection while the scene still
    // exists.
    m_events = connect(&session.rooms(), &RoomService::eventReceived, this, &WinnerControllerScript::onEvent);
}

WinnerControllerScript::~WinnerControllerScript()
{
    unsubscribe();
}

void WinnerControllerScript::enter()
{
    LudoMatch &match = m_session.match();
    Services &s = m_session.services();
    // The flag is used up here, so one disconnect hides the rematch button for one result screen
    // only.
    if (match.opponentDisconnected) {
        match.opponentDisconnected = false;
        m_rematchShown = false; // the opponent is gone
    }
    m_session.rooms().setBackgroundTimeout(LongBackgroundTimeout);
    if (!canAffordRematch())
        m_rematchShown = false;
    m_shareShown = s.config.text("LoggedType") == QLatin1String("Facebook");
    // Both halves of the handshake start empty; a leftover flag would load the board after a
    // single request.
    m_rematchRequest = m_sentRematch = false;
    s.audio.play(match.iWon || match.iDraw ? QStringLiteral("winner") : QStringLiteral("lose"));
    // The prize is both stakes together: a stake of 500 is labelled as 1000. The stake is widened
    // before doubling so that a large one cannot overflow int.
    m_prizeText = catalogue::amountLabel(2 * qint64(match.payoutCoins));
    // Bindings for outcome, prizeText and shareShown re-read on this signal, so it has to follow
    // the assignments above.
    emit started();
    emit rematchShownChanged();
}

QString WinnerControllerScript::oppoName() const
{
    const Slot *slot = opponent(m_session.match());
    return slot ? slot->name : QString();
}

QString WinnerControllerScript::oppoAvatar() const
{
    const LudoMatch &match = m_session.match();
    // The seat's index is needed here and not just the seat, because the pictures are in a
    // separate list matched by position. value() gives an empty string if that list is shorter.
    for (int i = 0; i < match.opponents.all().size(); ++i)
        if (match.opponents.all().at(i).filled)
            return match.opponentAvatars.value(i);
    return {};
}

int WinnerControllerScript::outcome() const
{
    const LudoMatch &match = m_session.match();
    // A draw is tested first, so it takes precedence should iWon be set as well.
    return match.iDraw ? Draw : match.iWon ? Won : Lost;
}

QString WinnerControllerScript::shareReward() const
{
    return QLatin1Char('+') + QString::number(ShareReward);
}

// The player data owns no phrase packs, so the base phrases are all there is.
QStringList WinnerControllerScript::phrases() const
{
    return catalogue::chatMessages();
}

bool WinnerControllerScript::canAffordRematch() const
{
    // The measure is the stake, not the doubled prize, and an equal balance is enough: a stake of
    // 500 passes with 500 coins and fails with 499.
    return m_session.match().payoutCoins <= coins(m_session.services().config);
}

void WinnerControllerScript::SendMessageEvent(const QString &message)
{
    // Only a phrase from the offered list is sent. Other text is dropped and the phrase panel
    // stays open.
    if (!phrases().contains(message))
        return;
    qCInfo(lcLudoBoard).noquote() << QStringLiteral("Button Clicked ") + message;
    m_session.rooms().raise(wire::QuickMessage, wire::Content::of(message));
    hideMessages();
}

void WinnerControllerScript::sendMessageButton()
{
    m_messagesShown = true;
    emit messagesShownChanged();
}

void WinnerControllerScript::hideMessages()
{
    m_messagesShown = false;
    emit messagesShownChanged();
}

void WinnerControllerScript::sendRematchRequest()
{
    // The button's state doubles as the guard: asking hides it below, so a second call sends
    // nothing.
    if (!m_rematchShown)
        return;
    m_session.rooms().raise(wire::Rematch, wire::Content::integer(1));
    setRematchShown(false);
    // The opponent asked first, so this request completes the pair. The event raised above lets
    // the other device load its board too, since its own m_sentRematch is already set.
    if (m_rematchRequest) {
        loadGameScene();
        return;
    }
    m_sentRematch = true;
    m_myBubble = IWantPlayAgain;
    emit bubblesChanged();
}

void WinnerControllerScript::loadMenuScene()
{
    RoomService &rooms = m_session.rooms();
    m_session.services().scenes.open(QStringLiteral("MenuScene"));
    rooms.setBackgroundTimeout(LongBackgroundTimeout);
    // The event travels through the room, so it is raised before leaveRoom(). Unsubscribing in
    // between keeps this screen from reacting to events that arrive while it leaves.
    rooms.raise(wire::BackToMenu, wire::Content::integer(1));
    unsubscribe();
    rooms.leaveRoom();
    m_session.match().roomOwner = false;
    m_session.match().resetAllData();
}

void WinnerControllerScript::hideMyMessageBubble()
{
    m_myBubble.clear();
    emit bubblesChanged();
}

void WinnerControllerScript::hideOppoMessageBubble()
{
    m_oppoBubble.clear();
    emit bubblesChanged();
}

void WinnerControllerScript::share()
{
    m_session.services().device.share(QStringLiteral("Play Ludo Kelvara"));
}

void WinnerControllerScript::onEvent(int code, const wire::Content &content, int)
{
    if (code == wire::QuickMessage) {
        // Content of another type is ignored, as the bubble can only show text.
        if (content.type != wire::Content::Type::Text)
            return;
        qCInfo(lcLudoBoard).noquote() << QStringLiteral("INDEX: ") + content.text;
        showOppoBubble(content.text);
    } else if (code == wire::BackToMenu) {
        setRematchShown(false);
        showOppoBubble(CantPlayRightNow);
    } else if (code == wire::Rematch) {
        // This device has already asked, so the opponent's request is the second half and the
        // board loads without a bubble.
        if (m_sentRematch) {
            loadGameScene();
            return;
        }
        // The request is remembered even when the player cannot pay for another game; only the
        // bubble is withheld.
        m_rematchRequest = true;
        if (canAffordRematch())
            showOppoBubble(IWantPlayAgain);
    }
}

void WinnerControllerScript::setRematchShown(bool shown)
{
    m_rematchShown = shown;
    emit rematchShownChanged();
}

void WinnerControllerScript::showOppoBubble(const QString &text)
{
    m_oppoBubble = text;
    emit bubblesChanged();
}

// Both asked: the same room plays again, so its seats stay and only the
// board's start is reset. The events go first, so a second request cannot
// load the board twice.
void WinnerControllerScript::loadGameScene()
{
    unsubscribe();
    LudoMatch &match = m_session.match();
    match.readyPlayersCount = 1;
    match.iWon = match.iDraw = false;
    match.gameSceneStarted = true;
    m_session.services().scenes.open(QStringLiteral("GameScene"));
}

void WinnerControllerScript::unsubscribe()
{
    // Cutting a connection that is already cut has no effect, so the destructor may run this again
    // after either exit.
    disconnect(m_events);
}

} // namespace ludo
