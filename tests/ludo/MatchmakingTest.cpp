#include "AccountRig.h"
#include "LudoSession.h"
#include "ScriptedRooms.h"

#include <gtest/gtest.h>

namespace {

// One client's session over scripted rooms, signed in and in the lobby; the
// board is a plain scene that counts its openings.
struct Matchmaking : ::testing::Test
{
    AccountRig rig;
    ScriptedRooms *rooms = new ScriptedRooms;
    ludo::LudoSession session{*rig.services, std::unique_ptr<ludo::RoomService>(rooms)};
    ludo::RoomServiceManager &manager = session.manager();
    ludo::LudoMatch &match = session.match();
    int boards = 0;

    void SetUp() override
    {
        rig.registry.add(QStringLiteral("GameScene"), {QUrl(), Orientation::Portrait, [this](QObject *parent) {
                                                           ++boards;
                                                           return new Scene(parent);
                                                       }});
        rig.config->setText("wallet", QStringLiteral("1000"));
        rig.server.replyOnly(QStringLiteral("api/Ludo/getOpponentProfile"),
            QByteArrayLiteral(R"({"data":[{"id":"102","profile_pic":""}],"message":"Success","code":200})"));
        manager.Login();
        emit rooms->connectedToMaster();
        emit rooms->lobbyJoined();
    }

    void randomTwoPlayerRoom()
    {
        match.type = ludo::GameType::TwoPlayer;
        match.mode = ludo::ModeKind::Quick;
        match.payoutCoins = 50;
        manager.MatchPlayer();
        manager.JoinRoomAndStartGame();
        emit rooms->randomJoinFailed();
        rooms->make(QStringLiteral("room-1"), 1, rooms->created.props);
    }
    void advance(qint64 ms)
    {
        rig.clock.advance(ms);
        QCoreApplication::processEvents();
    }
};

} // namespace

// Nobody else comes: 5 s after the arrival the room closes, 3 s later the
// master brings the bots, the bot sits within a second and the board opens
// 3 s after the room is full, on this device and through 174 everywhere.
TEST_F(Matchmaking, ABotFillsAnEmptyRandomRoomAndTheBoardOpens)
{
    randomTwoPlayerRoom();
    EXPECT_TRUE(rooms->asked.contains(QStringLiteral("random QuickTwoPlayer50")));
    EXPECT_EQ(rooms->created.max, 2);
    EXPECT_EQ(match.botDiceValues.size(), 100);
    EXPECT_EQ(rig.config->GetRoomCode(), QStringLiteral("room-1"));
    advance(4999);
    EXPECT_FALSE(rooms->asked.contains(QStringLiteral("close")));
    advance(1);
    EXPECT_TRUE(rooms->asked.contains(QStringLiteral("close")));
    advance(3000);
    EXPECT_EQ(rooms->raised, QList<int>{ludo::wire::AddBots});
    for (int waited = 0; waited <= 900 && !match.opponents.all().at(0).filled; waited += 10)
        advance(10);
    ASSERT_TRUE(match.opponents.all().at(0).bot);
    EXPECT_EQ(match.opponents.all().at(0).id, QStringLiteral("_BOT0"));
    EXPECT_EQ(match.currentPlayersCount, 2);
    advance(2990);
    EXPECT_EQ(boards, 0);
    advance(20);
    EXPECT_EQ(boards, 1);
    EXPECT_TRUE(match.gameSceneStarted);
    EXPECT_EQ(rooms->raised.last(), int(ludo::wire::StartRandom));
    // A late start event opens nothing twice.
    emit rooms->eventReceived(ludo::wire::StartRandom, {}, 1);
    advance(0);
    EXPECT_EQ(boards, 1);
}

// Leaving cancels the scheduled bots and start, posts the leave with the
// stored code and clears the room's part of the record.
TEST_F(Matchmaking, LeavingCancelsWhatWasScheduled)
{
    randomTwoPlayerRoom();
    advance(5000 + 3000 + 100); // the bots are on their way
    rooms->leave();
    advance(20000);
    EXPECT_FALSE(match.opponents.all().at(0).filled);
    EXPECT_EQ(boards, 0);
    EXPECT_EQ(match.currentPlayersCount, 0);
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/Ludo/leave_table_kelvara"), 1));
    EXPECT_EQ(ScriptedOperator::value(
                  rig.server.posts(QStringLiteral("api/Ludo/leave_table_kelvara")).last(), QStringLiteral("room_code")),
        QStringLiteral("room-1"));
}

// Only the master starts the board or brings the bots; a device that joins
// a random room someone else made keeps the code it had stored.
TEST_F(Matchmaking, OnlyTheMastersStartCountsAndAJoinerKeepsItsStoredCode)
{
    rig.config->setText("room_code", QStringLiteral("old-table"));
    match.type = ludo::GameType::FourPlayer;
    manager.MatchPlayer();
    manager.JoinRoomAndStartGame();
    match.opponentAvatars = {QStringLiteral("ludo-earlier.png"), QString(), QString()}; // a seat's last picture
    rooms->enter(QStringLiteral("room-7"), 3, {1, 2, 3});
    EXPECT_EQ(rig.config->GetRoomCode(), QStringLiteral("old-table"));
    EXPECT_EQ(match.roomName, QStringLiteral("room-7"));
    ASSERT_TRUE(rig.waitFor([&] { return match.currentPlayersCount == 3; }));
    EXPECT_NE(match.opponentAvatars.at(0), QStringLiteral("ludo-earlier.png")); // no picture: the default
    EXPECT_EQ(match.opponents.all().at(0).actor, 1);
    EXPECT_EQ(match.opponents.all().at(1).actor, 2);

    for (int code : {int(ludo::wire::StartRandom), int(ludo::wire::StartPrivate), int(ludo::wire::AddBots)})
        emit rooms->eventReceived(code, {}, 2);
    advance(10000);
    EXPECT_EQ(boards, 0);
    EXPECT_FALSE(match.opponents.all().at(2).filled);
    emit rooms->eventReceived(ludo::wire::StartRandom, {}, 1);
    advance(0);
    EXPECT_EQ(boards, 1);
}

// A private room is found in the lobby by its name and its amount; a room
// without an amount or above the balance is not entered.
TEST_F(Matchmaking, APrivateRoomIsEnteredOnlyWithItsAmountCovered)
{
    rooms->rooms = {{QStringLiteral("111111"), 1, 4, true, {{QStringLiteral("pc"), 1000}}},
        {QStringLiteral("222222"), 1, 4, true, {{QStringLiteral("pc"), 1001}}},
        {QStringLiteral("333333"), 1, 4, true, {}}};
    using Entry = ludo::RoomServiceManager::Entry;
    EXPECT_EQ(manager.JoinPrivateRoom(QStringLiteral("999999")), Entry::NotListed);
    EXPECT_EQ(manager.JoinPrivateRoom(QStringLiteral("222222")), Entry::TooPoor);
    EXPECT_EQ(match.payoutCoins, 1001);
    EXPECT_EQ(manager.JoinPrivateRoom(QStringLiteral("333333")), Entry::TooPoor);
    EXPECT_EQ(match.payoutCoins, std::numeric_limits<int>::max());
    EXPECT_EQ(manager.JoinPrivateRoom(QStringLiteral("111111")), Entry::Joining);
    EXPECT_TRUE(rooms->asked.contains(QStringLiteral("join 111111")));
    EXPECT_EQ(rooms->asked.filter(QStringLiteral("join ")).size(), 1);
    EXPECT_EQ(rig.config->GetRoomCode(), QStringLiteral("111111"));
    EXPECT_TRUE(match.joinedById);
}
