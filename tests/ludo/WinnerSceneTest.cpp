/*
 * Checks the result screen after a two-player match: what it shows, when a rematch is offered and
 * agreed, and how phrases and the way back to the menu pass between the players. The session runs
 * on scripted rooms, so arrive() plays in the opponent's events while rooms->raised keeps the
 * codes this device sends. Scene openings are counted by name and read after AccountRig::settle().
 * A test sets the wallet and the match before it calls screen(), since the offer is checked right
 * after entering.
 */
#include "AccountRig.h"
#include "LudoSession.h"
#include "ScriptedRooms.h"
#include "WinnerControllerScript.h"

#include <gtest/gtest.h>

using namespace ludo;

namespace {

// The result screen of a two-player room over scripted rooms; the board and
// the menu are plain scenes that count their openings.
struct WinnerScene : ::testing::Test
{
    AccountRig rig;
    // The session's unique_ptr owns this object; the raw pointer stays for scripting and holds as
    // long as the session does. It must be declared before session, whose initialiser takes it
    // over, just as rig must come before both.
    ScriptedRooms *rooms = new ScriptedRooms;
    LudoSession session{*rig.services, std::unique_ptr<RoomService>(rooms)};
    LudoMatch &match = session.match();
    QMap<QString, int> opened;

    void SetUp() override
    {
        for (const char *scene : {"GameScene", "MenuScene"}) {
            const QString name = QLatin1String(scene);
            // The lambda copies name because the loop's string is gone by the time a scene is
            // opened.
            rig.registry.add(name, {QUrl(), Orientation::Portrait, [this, name](QObject *parent) {
                                        ++opened[name];
                                        return new Scene(parent);
                                    }});
        }
        rig.config->setText("wallet", QStringLiteral("1000"));
        // Number 2 is the opponent throughout: it is entered here, added to match.opponents below
        // and passed with each event by arrive().
        rooms->enter(QStringLiteral("483920"), 1, {1, 2});
        match.name = QStringLiteral("Asha");
        match.opponents.add(2, QStringLiteral("p2"), QStringLiteral("102"));
        match.opponents.setName(0, QStringLiteral("Ravi"));
        match.opponentAvatars = QStringList{QStringLiteral("avatar3"), {}, {}};
        // This one amount drives two checks: the prize is twice it, 2 x 750 = 1500, shown as 1.5k,
        // and a rematch needs a wallet that covers it, which 1000 does.
        match.payoutCoins = 750;
        match.iWon = true;
        match.gameSceneStarted = true;
    }

    std::unique_ptr<WinnerControllerScript> screen()
    {
        auto out = std::make_unique<WinnerControllerScript>(session);
        out->enter();
        return out;
    }
    void arrive(int code, const wire::Content &content = wire::Content::integer(1))
    {
        emit rooms->eventReceived(code, content, 2);
    }
};

} // namespace

TEST_F(WinnerScene, ShowsBothPlayersAndTwiceTheEntryShortened)
{
    const auto winner = screen();
    EXPECT_EQ(winner->outcome(), WinnerControllerScript::Won);
    EXPECT_EQ(winner->myName(), QStringLiteral("Asha"));
    EXPECT_EQ(winner->oppoName(), QStringLiteral("Ravi"));
    EXPECT_EQ(winner->oppoAvatar(), QStringLiteral("avatar3"));
    EXPECT_EQ(winner->prizeText(), QStringLiteral("1.5k"));
    EXPECT_TRUE(winner->rematchShown());
    EXPECT_FALSE(winner->shareShown());
    EXPECT_EQ(winner->phrases().size(), 18);
}

// Whichever side asks first, the second request starts the board on this
// device once, and a late third request changes nothing.
TEST_F(WinnerScene, TheSecondRematchRequestStartsTheBoardOnce)
{
    // Both passes share one fixture, so the counters are cleared by hand, and the second pass
    // starts from the match as the first rematch left it.
    for (const bool oursFirst : {true, false}) {
        opened.clear();
        rooms->raised.clear();
        const auto winner = screen();
        if (oursFirst) {
            winner->sendRematchRequest();
            EXPECT_EQ(winner->myBubble(), QStringLiteral("I want to play again!"));
            EXPECT_FALSE(winner->rematchShown());
            EXPECT_EQ(opened.value(QStringLiteral("GameScene")), 0);
            arrive(wire::Rematch);
        } else {
            arrive(wire::Rematch);
            EXPECT_EQ(winner->oppoBubble(), QStringLiteral("I want to play again!"));
            winner->sendRematchRequest();
        }
        // The extra request comes before settle(), while the opening of the board may still be
        // waiting, so a second start would show up as a count of 2.
        arrive(wire::Rematch);
        AccountRig::settle();
        EXPECT_EQ(opened.value(QStringLiteral("GameScene")), 1) << oursFirst;
        // Only sent codes are recorded, so one Rematch is expected in either order: the start
        // itself sends nothing more.
        EXPECT_EQ(rooms->raised, QList<int>{wire::Rematch}) << oursFirst;
        EXPECT_EQ(match.opponents.filled(), 1); // the same room plays again
        EXPECT_FALSE(match.iWon);
    }
}

// A player who cannot pay the entry is offered no rematch and never sees
// the opponent's request; a gone opponent takes the offer away too.
TEST_F(WinnerScene, NoRematchWithoutTheEntryOrWithoutTheOpponent)
{
    // One hundredth below the 750 entry, so the comparison has to keep the fraction: rounded to
    // 750, the wallet would pass.
    rig.config->setText("wallet", QStringLiteral("749.99"));
    auto poor = screen();
    EXPECT_FALSE(poor->rematchShown());
    arrive(wire::Rematch);
    EXPECT_TRUE(poor->oppoBubble().isEmpty());
    // Called although the button is hidden: the controller itself has to refuse, not just the
    // view.
    poor->sendRematchRequest();
    EXPECT_TRUE(rooms->raised.isEmpty());
    AccountRig::settle();
    EXPECT_EQ(opened.value(QStringLiteral("GameScene")), 0);

    rig.config->setText("wallet", QStringLiteral("1000"));
    // Set before the screen is entered, which reads the flag and clears it, so it cannot spoil the
    // offer of a later match.
    match.opponentDisconnected = true;
    const auto alone = screen();
    EXPECT_FALSE(alone->rematchShown());
    EXPECT_FALSE(match.opponentDisconnected);
}

// Phrases both ways; the opponent going to the menu withdraws the rematch;
// going to the menu here tells the opponent, leaves and hears no more.
TEST_F(WinnerScene, PhrasesAndTheWayBackToTheMenu)
{
    const auto winner = screen();
    winner->sendMessageButton();
    EXPECT_TRUE(winner->messagesShown());
    winner->SendMessageEvent(QStringLiteral("Good Game"));
    EXPECT_FALSE(winner->messagesShown());
    // Text outside the list of phrases is dropped, so raised still holds the single code of "Good
    // Game".
    winner->SendMessageEvent(QStringLiteral("not a phrase"));
    EXPECT_EQ(rooms->raised, QList<int>{wire::QuickMessage});
    arrive(wire::QuickMessage, wire::Content::of(QStringLiteral("Well played")));
    EXPECT_EQ(winner->oppoBubble(), QStringLiteral("Well played"));
    winner->hideOppoMessageBubble();
    EXPECT_TRUE(winner->oppoBubble().isEmpty());
    arrive(wire::BackToMenu);
    EXPECT_FALSE(winner->rematchShown());
    EXPECT_EQ(winner->oppoBubble(), QStringLiteral("Can't play right now"));

    winner->loadMenuScene();
    EXPECT_EQ(rooms->raised.last(), int(wire::BackToMenu));
    EXPECT_TRUE(rooms->asked.contains(QStringLiteral("leave")));
    EXPECT_FALSE(match.gameSceneStarted);
    // The bubble still holds the earlier refusal, so the check compares with that text; "Hi" would
    // replace it if the screen were still listening.
    arrive(wire::QuickMessage, wire::Content::of(QStringLiteral("Hi")));
    EXPECT_EQ(winner->oppoBubble(), QStringLiteral("Can't play right now"));
    AccountRig::settle();
    EXPECT_EQ(opened.value(QStringLiteral("MenuScene")), 1);
}
