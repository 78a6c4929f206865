/*
 * Checks the two bet slots and the bet lists of Aviator_Socket against a scripted server. Requests
 * finish in real time, so waitFor polls for them, while flights, crashes and text timeouts are
 * reached by advancing the rig's clock. A slot goes from Waiting to Flying when onGame starts a
 * flight, and back to Idle through a cash-out or a crash; a cancel takes it from Waiting to Idle.
 * The checks follow the slot's state, the requests sent and the texts shown along that path.
 */
#include "AviatorRig.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {
QByteArray reply(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
// The refusal is in the body's code, and its message is the text the toast has to show.
const QByteArray refused = R"({"code":406,"message":"This flight is over"})";
} // namespace

TEST(AviatorSlot, StepsAndFixedAmountsSetTheStakeAndItsLabel)
{
    AviatorRig rig;
    BetSlot &first = *rig.game->slot1();
    BetSlot &second = *rig.game->slot2();
    // The second slot starts at 1000 and steps by 1000, so one step up gives 2000 and one down
    // 1000 again.
    second.plus();
    EXPECT_EQ(second.stakeText(), QStringLiteral("2000"));
    second.minus();
    second.minus(); // 1000 - 1000 would leave nothing
    EXPECT_EQ(second.stakeText(), QStringLiteral("1000"));
    // A fixed amount replaces the stake, and the next step up makes 100 of the 50. The space
    // stands before the line break in one label and after it in the other; the checks hold both
    // spellings.
    first.fixedamount(50);
    EXPECT_EQ(first.stakeLabel(), QStringLiteral("Bet \n50"));
    first.plus();
    EXPECT_EQ(first.stakeLabel(), QStringLiteral("Bet\n 100"));
    first.putbetbutton(); // no round id yet
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Please wait for next round"));
    EXPECT_TRUE(rig.server.posts(AviatorRig::Place).isEmpty());
}

TEST(AviatorSlot, ACashOutSendsTheMultiplierOnScreenAndARefusalKeepsTheBetFlying)
{
    AviatorRig rig;
    Aviator_Socket &game = *rig.game;
    BetSlot &slot = *game.slot1();
    rig.placeBet(slot, 41);
    const auto placed = rig.server.posts(AviatorRig::Place).first();
    EXPECT_EQ(ScriptedOperator::names(placed), QStringLiteral("user_id,game_id,amount,token"));
    EXPECT_EQ(ScriptedOperator::value(placed, QStringLiteral("amount")), QStringLiteral("20"));
    game.onGame(AviatorRig::flight(3, 10));
    // A new round id during the flight does not move the bet out of the air.
    game.onNextGameId(QStringLiteral("7002"));
    EXPECT_EQ(slot.state(), BetSlot::Flying);
    // The multiplier is 1 + (3 - 1) * 4.35 / 10 = 1.87, and the stake of 20 times 1.87 gives the
    // running win of 37.4.
    rig.fly(4350); // 1.87x
    EXPECT_EQ(game.amount(), QStringLiteral("1.87x"));
    EXPECT_EQ(slot.runningWin(), QStringLiteral("37.4"));
    // At 4400 ms the formula gives 1.88, so the 1.87 expected in the request can only come from
    // the last drawn frame.
    rig.clock.advance(50); // the clock moved on, the screen did not draw yet

    rig.server.reply(AviatorRig::Redeem, refused);
    slot.reddembutton();
    slot.reddembutton(); // a second tap while the first is on its way sends nothing
    ASSERT_TRUE(AviatorRig::waitFor([&] { return !slot.pending(); }));
    const auto sent = rig.server.posts(AviatorRig::Redeem);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(ScriptedOperator::names(sent.first()), QStringLiteral("user_id,game_id,amount,token,bet_id"));
    EXPECT_EQ(ScriptedOperator::value(sent.first(), QStringLiteral("amount")), QStringLiteral("1.87"));
    // The request carries the latest round id, 7002, although the bet was placed under 7001; the
    // bet id, 41, is the one from the placing reply.
    EXPECT_EQ(ScriptedOperator::value(sent.first(), QStringLiteral("game_id")), QStringLiteral("7002"));
    EXPECT_EQ(ScriptedOperator::value(sent.first(), QStringLiteral("bet_id")), QStringLiteral("41"));
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("This flight is over"));
    EXPECT_EQ(slot.state(), BetSlot::Flying);
    EXPECT_TRUE(slot.resultText().isEmpty());

    rig.server.replyOnly(AviatorRig::Redeem,
        reply({{QStringLiteral("code"), 200}, {QStringLiteral("user_winning_amt"), 37.4},
            {QStringLiteral("admin_winning_amt"), 0}}));
    QString floated;
    // Connected before the tap, since the text is signalled once and would be missed afterwards.
    QObject::connect(&slot, &BetSlot::floated, [&](const QString &text) { floated = text; });
    slot.reddembutton();
    ASSERT_TRUE(AviatorRig::waitFor([&] { return slot.state() == BetSlot::Idle; }));
    EXPECT_EQ(slot.resultText(), QStringLiteral("You won 37.4"));
    EXPECT_EQ(floated, QStringLiteral("+37.4"));
    // The win text stays until the clock moves; two seconds later it is gone.
    rig.clock.advance(2000);
    EXPECT_TRUE(slot.resultText().isEmpty());
}

TEST(AviatorSlot, AFailedCancelGivesTheBetBackAndASucceededOneTheBalance)
{
    AviatorRig rig;
    BetSlot &slot = *rig.game->slot2();
    rig.placeBet(slot, 8);
    // The replies are used up in order, one per cancel: a refusal, a broken connection, a success.
    // The hold keeps the first one back until the release, so that the state between the tap and
    // the answer can be checked.
    rig.server.hold(AviatorRig::Cancel);
    rig.server.reply(AviatorRig::Cancel, R"({"code":406,"message":"Too late"})");
    rig.server.cut(AviatorRig::Cancel);
    rig.server.reply(AviatorRig::Cancel, R"({"code":200,"message":"ok","data":{"wallet":1000}})");
    slot.cancelbetbutton();
    EXPECT_EQ(slot.state(), BetSlot::Idle); // the buttons switch at once
    rig.server.release(AviatorRig::Cancel);
    ASSERT_TRUE(AviatorRig::waitFor([&] { return slot.state() == BetSlot::Waiting; }));
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Too late"));
    EXPECT_EQ(slot.betId(), 8);

    // This cancel meets the broken connection. With no answer to read, the slot still has to go
    // back to Waiting instead of staying Idle with a bet at the server.
    slot.cancelbetbutton();
    ASSERT_TRUE(AviatorRig::waitFor([&] { return !slot.pending(); }));
    EXPECT_EQ(slot.state(), BetSlot::Waiting);

    slot.cancelbetbutton();
    ASSERT_TRUE(AviatorRig::waitFor([&] { return !slot.pending(); }));
    EXPECT_EQ(slot.state(), BetSlot::Idle);
    // The text is 1000, from the wallet in the cancel's reply, and not the 1000.00 the rig starts
    // with.
    EXPECT_EQ(rig.config->GetWallet(), QStringLiteral("1000"));
    EXPECT_EQ(rig.game->balance(), QStringLiteral("1000"));
}

TEST(AviatorSlot, OnlyFlyingBetsLoseAndTheLostTextShowsInTheFirstSlot)
{
    AviatorRig rig;
    Aviator_Socket &game = *rig.game;
    BetSlot &first = *game.slot1();
    BetSlot &second = *game.slot2();
    rig.placeBet(second, 5);
    game.onGame(AviatorRig::flight(2, 4));
    game.onNextGameId(QStringLiteral("7002"));
    rig.placeBet(first, 6, QStringLiteral("7002")); // for the next flight
    // The flight lasts 4 s, so this is exactly its crash. The second slot's bet was in the air and
    // is lost; the first slot's was placed after take-off and keeps its id.
    rig.clock.advance(4000);
    EXPECT_EQ(second.state(), BetSlot::Idle);
    EXPECT_EQ(first.state(), BetSlot::Waiting);
    EXPECT_EQ(first.betId(), 6);
    EXPECT_EQ(first.resultText(), QStringLiteral("You Lost!!! Better Luck next time..."));
    EXPECT_TRUE(second.resultText().isEmpty());
    // A crash with nothing in the air says nothing; the waiting bet flies next.
    rig.clock.advance(3000);
    game.onGame(AviatorRig::flight(1.2, 2));
    EXPECT_EQ(first.state(), BetSlot::Flying);
    // The clock has not moved since take-off and the flight had 2 s to run, so the crash comes
    // from this event alone.
    game.onGame(AviatorRig::flight(0, 0)); // no flight: the one on screen ends
    EXPECT_EQ(game.phase(), Aviator_Socket::Crashed);
    EXPECT_EQ(first.state(), BetSlot::Idle);
}

TEST(AviatorSlot, AutoBetPlacesOncePerCrashAndNeverOverABet)
{
    AviatorRig rig;
    Aviator_Socket &game = *rig.game;
    BetSlot &slot = *game.slot1();
    slot.setAutoBet(true);
    rig.placeBet(slot, 1);
    game.onBlast(QStringLiteral("1.40")); // a waiting bet is left alone
    // The check is that nothing is sent, so an unwanted request is given time to arrive before the
    // posts are counted.
    AviatorRig::settle();
    EXPECT_EQ(rig.server.posts(AviatorRig::Place).size(), 1);

    game.onGame(AviatorRig::flight(1.4, 3));
    game.onNextGameId(QStringLiteral("7002"));
    rig.server.replyOnly(AviatorRig::Place, AviatorRig::placed(2));
    // The crash event comes before this screen's own flight ends. Placing now would overwrite a
    // bet still in the air, so the automatic bet waits for the 3 s to pass.
    game.onBlast(QStringLiteral("1.40")); // still flying here: it follows the settlement
    AviatorRig::settle();
    EXPECT_EQ(rig.server.posts(AviatorRig::Place).size(), 1);
    rig.clock.advance(3000);
    ASSERT_TRUE(AviatorRig::waitFor([&] { return slot.state() == BetSlot::Waiting; }));
    EXPECT_EQ(slot.betId(), 2);
    // The new bet is already waiting, so a further crash event leaves the count at two: the bet
    // placed by hand and the automatic one.
    game.onBlast(QStringLiteral("1.40"));
    AviatorRig::settle();
    EXPECT_EQ(rig.server.posts(AviatorRig::Place).size(), 2);
}

TEST(AviatorLists, AvatarsComeFromTheCacheByPlainNameOnlyAndARefusedListKeepsItsCount)
{
    AviatorRig rig;
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Only this picture is in the cache, so of the three rows below the first alone can get an
    // avatar.
    ASSERT_TRUE(rig.pictures->SaveImageToCustomFolder(picture, QStringLiteral("avatar_2.png")));
    const auto bet = [](const char *name, const char *avatar) {
        return QJsonObject{{QStringLiteral("name"), QLatin1String(name)},
            {QStringLiteral("amount"), QStringLiteral("50.00")},
            {QStringLiteral("winning_amount"), QStringLiteral("0.00")},
            {QStringLiteral("avatar"), QLatin1String(avatar)}};
    };
    rig.server.reply(QStringLiteral("api/User/aviator_GameHistory"),
        reply({{QStringLiteral("code"), 200},
            {QStringLiteral("game_data"),
                QJsonArray{bet("Cached", "avatar_2.png"), bet("Missing", "avatar_9.png"),
                    bet("Path", "../CustomResources/avatar_2.png")}}}));
    rig.game->allbetbutton();
    ASSERT_TRUE(AviatorRig::waitFor([&] { return rig.game->allBets().size() == 3; }));
    const QVariantList rows = rig.game->allBets();
    EXPECT_FALSE(rows[0].toMap().value(QStringLiteral("avatar")).toUrl().isEmpty());
    EXPECT_TRUE(rows[1].toMap().value(QStringLiteral("avatar")).toUrl().isEmpty());
    // The third name ends in the cached file's name but has a path in front; it gets no picture,
    // just as an unknown name does.
    EXPECT_TRUE(rows[2].toMap().value(QStringLiteral("avatar")).toUrl().isEmpty());
    EXPECT_EQ(rig.game->allCount(), QStringLiteral("3"));

    const QString mine = QStringLiteral("api/User/aviator_myHistory");
    rig.server.reply(
        mine, reply({{QStringLiteral("code"), 200}, {QStringLiteral("game_data"), QJsonArray{bet("Asha", "")}}}));
    // This second answer holds one empty row under a refusing code. The rows shown are cleared,
    // but the count stays at the 1 of the accepted list.
    rig.server.reply(mine, R"({"code":406,"game_data":[{}]})");
    rig.game->mybetbutton();
    ASSERT_TRUE(AviatorRig::waitFor([&] { return rig.game->myBets().size() == 1; }));
    rig.game->mybetbutton();
    ASSERT_TRUE(AviatorRig::waitFor([&] { return rig.game->myBets().isEmpty(); }));
    EXPECT_EQ(rig.game->myCount(), QStringLiteral("1"));
}
