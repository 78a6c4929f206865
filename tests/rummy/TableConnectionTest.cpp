/*
 * Drives a whole rummy table through its socket events and server answers on a clock moved by
 * hand. Triggers lead to status calls, a status fills the seats, the open pile and the turn, and
 * the hand follows from there. Much of what is checked concerns timing: a turn is granted after a
 * pause, a result stays up for a countdown, and an unanswered drop waits for the next status after
 * a reconnect. Real waits are used only where the test server or a scene change is involved.
 */
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(TableConnection, StatusCallsWaitForTheSeatAndKeepTheGameId)
{
    TableFixture f;
    f.table->onTrigger(QStringLiteral("call_status"));
    f.table->onGetTable(QByteArrayLiteral(R"({"message":"ok","table_data":[{"table_id":77}],"code":200})"));
    // A trigger carrying a number names the game and asks for its status. The plain "call_status"
    // after it carries no id, so its post shows whether 5002 was kept.
    f.table->onTrigger(QStringLiteral("5002"));
    f.table->onTrigger(QStringLiteral("call_status"));
    ASSERT_TRUE(f.waitFor([&] { return f.server.posts(QStringLiteral("/api/rummy/status")).size() >= 2; }));
    // Gives a delayed extra call time to fire before the posts are counted.
    f.clock.advance(3000);
    const auto posts = f.server.posts(QStringLiteral("/api/rummy/status"));
    ASSERT_EQ(posts.size(), 2); // the trigger before the seat sent nothing
    for (const auto &post : posts) {
        ASSERT_EQ(post.size(), 4);
        EXPECT_EQ(post[0], (QPair<QString, QString>{QStringLiteral("user_id"), QStringLiteral("101")}));
        EXPECT_EQ(post[1], (QPair<QString, QString>{QStringLiteral("table_id"), QStringLiteral("77")}));
        EXPECT_EQ(post[2], (QPair<QString, QString>{QStringLiteral("game_id"), QStringLiteral("5002")}));
        EXPECT_EQ(post[3].first, QStringLiteral("token"));
    }
    // The answer to a start replaces the id kept from the trigger.
    f.table->onStartGame(QByteArrayLiteral(R"({"message":"ok","game_id":5003,"code":200})"));
    EXPECT_EQ(f.table->gameID(), QStringLiteral("5003"));
}

TEST(TableConnection, SeatsPutThePlayerFirstAndIgnoreSurplusRows)
{
    TableFixture two(QStringLiteral("2"));
    EXPECT_EQ(two.table->seatCount(), 2);
    QJsonObject body = TableFixture::status("9001");
    // A third row is added to the users so that the same status is one row too many for the table
    // of two, yet leaves empty seats at the table of six.
    QJsonArray users = body.value(QStringLiteral("table_users")).toArray();
    users.append(TableFixture::user("9002", "Meera"));
    body.insert(QStringLiteral("table_users"), users);
    two.feed(body);
    ASSERT_EQ(two.table->seats().size(), 2);
    EXPECT_EQ(two.seat(0).value(QStringLiteral("name")), QStringLiteral("Asha"));
    EXPECT_EQ(two.seat(1).value(QStringLiteral("name")), QStringLiteral("Kabir"));
    EXPECT_EQ(two.seat(1).value(QStringLiteral("balance")), QStringLiteral("1.5k"));
    // Each seat shows its own occupant's picture.
    EXPECT_TRUE(two.seat(0).value(QStringLiteral("picture")).toString().endsWith(QLatin1String("asha.png")));
    EXPECT_TRUE(two.seat(1).value(QStringLiteral("picture")).toString().endsWith(QLatin1String("kabir.png")));
    EXPECT_TRUE(two.seat(1).value(QStringLiteral("turn")).toBool());
    EXPECT_EQ(two.table->openCard(), QStringLiteral("rs9"));
    EXPECT_EQ(two.table->info(), QStringLiteral("#5002     Point Rummy    10"));
    EXPECT_EQ(two.table->gameidtext(), QStringLiteral("Game_ID: 5002"));

    TableFixture six;
    six.feed(body);
    ASSERT_EQ(six.table->seats().size(), 6);
    // The row that the smaller table ignored is seated here, so it was left out for lack of a seat
    // and not for its content.
    EXPECT_EQ(six.seat(2).value(QStringLiteral("name")), QStringLiteral("Meera"));
    EXPECT_FALSE(six.seat(3).value(QStringLiteral("occupied")).toBool());

    // Without the player's own row the table goes home and reads no further.
    QJsonObject gone = TableFixture::status("101");
    gone.insert(QStringLiteral("table_users"), QJsonArray{TableFixture::user("9001", "Kabir")});
    six.feed(gone);
    // The status named the player's own turn, which would be granted after 500 ms. Waiting 600 and
    // finding no turn shows that reading stopped at the missing row.
    six.clock.advance(600);
    EXPECT_FALSE(six.table->hand()->ischaal());
    EXPECT_TRUE(six.waitFor([&] { return six.client->scenes().current() == QStringLiteral("DODAvudEduz"); }));
}

TEST(TableConnection, TheTurnIsGrantedOnlyIfTheNewestStatusAgrees)
{
    TableFixture f;
    f.feed(TableFixture::status("101"));
    // The pause before a turn is granted is 500 ms, tested on both sides: not yet at 499, granted
    // one later.
    f.clock.advance(499);
    EXPECT_FALSE(f.table->hand()->ischaal());
    f.clock.advance(1);
    EXPECT_TRUE(f.table->hand()->ischaal());

    // Losing the turn has no pause; it takes effect as soon as the status is read.
    f.feed(TableFixture::status("9001"));
    EXPECT_FALSE(f.table->hand()->ischaal());
    f.feed(TableFixture::status("101"));
    f.feed(TableFixture::status("9001")); // newer, before the pause ends
    f.clock.advance(600);
    EXPECT_FALSE(f.table->hand()->ischaal());
}

TEST(TableConnection, TimerTextsAndAnotherPlayersDeclare)
{
    TableFixture f;
    const struct
    {
        // The numbers from 2 to 10 are shown as they are, tested at both ends; 1 and 11, just
        // outside that range, show the start text.
        const char *seconds, *shown;
    } cases[] = {{"1", "Lets Start!!!"}, {"11", "Lets Start!!!"}, {"10", "10"}, {"2", "2"}};
    for (const auto &c : cases) {
        f.table->onTimer(QLatin1String(c.seconds));
        EXPECT_EQ(f.table->joinText(), QLatin1String(c.shown));
    }
    // The seat whose turn it is shows the seconds beside its ring, none at 0.
    f.feed(TableFixture::status("9001"));
    f.table->onTimer(QStringLiteral("12"));
    EXPECT_EQ(f.seat(1).value(QStringLiteral("seconds")).toInt(), 12);
    EXPECT_TRUE(f.seat(1).value(QStringLiteral("timerShown")).toBool());
    EXPECT_FALSE(f.seat(0).value(QStringLiteral("timerShown")).toBool());
    f.table->onTimer(QStringLiteral("0"));
    EXPECT_FALSE(f.seat(1).value(QStringLiteral("timerShown")).toBool());

    // The declare comes from the other player, so this player sees the declare panel and loses the
    // drop button, and the report is remembered for the hand to ask about.
    QJsonObject body = TableFixture::status("9001");
    body.insert(QStringLiteral("declare"), true);
    body.insert(QStringLiteral("declare_user_id"), 9001);
    f.feed(body);
    EXPECT_TRUE(f.table->declareBackShown());
    EXPECT_FALSE(f.table->dropShown());
    EXPECT_TRUE(f.table->declareReported());
}

TEST(TableConnection, TheResultIsBuiltOnceThenTheTableResets)
{
    TableFixture f;
    f.feed(TableFixture::status("101"));
    // The second argument is the game status, and 2 marks the game as ended. A running game is fed
    // first so that there is something to end.
    QJsonObject ended = TableFixture::status("9001", 2);
    ended.insert(QStringLiteral("winner_user_id"), QStringLiteral("9001"));
    QJsonArray users = ended.value(QStringLiteral("game_users")).toArray();
    // Index 1 relies on the order of rows in the fixture's status. Qt's JSON values are copies, so
    // the changed row has to be put back into the array and the array back into the body.
    QJsonObject asha = users.at(1).toObject();
    asha.insert(QStringLiteral("score"), QStringLiteral("80"));
    users.replace(1, asha);
    ended.insert(QStringLiteral("game_users"), users);
    const auto group = [](const QStringList &cards) {
        return QJsonObject{
            {QStringLiteral("card_group"), 5}, {QStringLiteral("cards"), QJsonArray::fromStringList(cards)}};
    };
    // The winner's 13 cards come in groups of 4, 3 and 6. The other player's entry has no cards at
    // all, which is the case that shows card backs.
    ended.insert(QStringLiteral("game_users_cards"),
        QJsonArray{QJsonObject{{QStringLiteral("user"),
                       QJsonObject{{QStringLiteral("user_id"), 9001},
                           {QStringLiteral("cards"),
                               QJsonArray{group({QStringLiteral("RP4"), QStringLiteral("RP5"), QStringLiteral("RP6"),
                                              QStringLiteral("RP7")}),
                                   group({QStringLiteral("BL2"), QStringLiteral("BL3"), QStringLiteral("BL4")}),
                                   group({QStringLiteral("RS9"), QStringLiteral("BP9"), QStringLiteral("BL9"),
                                       QStringLiteral("RP9"), QStringLiteral("RS10"), QStringLiteral("RSJ")})}}}}},
            QJsonObject{{QStringLiteral("user"), QJsonObject{{QStringLiteral("user_id"), 101}}}}});
    // The same ending arrives twice, as repeated status calls can bring it. There must still be
    // two rows, not four.
    f.feed(ended);
    f.feed(ended);
    ASSERT_TRUE(f.table->resultShown());
    const QVariantList rows = f.table->resultRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("result")), QStringLiteral("Winner"));
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("result")), QStringLiteral("Looser"));
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("score")), QStringLiteral("80"));
    const QVariantList cells = rows[0].toMap().value(QStringLiteral("cells")).toList();
    // The 13 cards plus a gap after each of the first two groups make 15 cells. The gaps sit at 4
    // and 8, so BL2, first of the second group, is cell 5.
    ASSERT_EQ(cells.size(), 15);
    EXPECT_TRUE(cells[4].toMap().value(QStringLiteral("gap")).toBool());
    EXPECT_TRUE(cells[8].toMap().value(QStringLiteral("gap")).toBool());
    EXPECT_TRUE(cells[5].toMap().value(QStringLiteral("wild")).toBool());          // BL2, the wild rank
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("cells")).toList().size(), 10); // backs

    // The countdown lasts five seconds: after four it reads 1 with the result still up, and the
    // fifth clears the result, the game id and the hand together.
    f.clock.advance(4000);
    EXPECT_EQ(f.table->countdownText(), QStringLiteral("New game starts in 1!"));
    EXPECT_TRUE(f.table->resultShown());
    f.clock.advance(1000);
    EXPECT_FALSE(f.table->resultShown());
    EXPECT_TRUE(f.table->gameID().isEmpty());
    EXPECT_TRUE(f.table->dropShown());
    EXPECT_FALSE(f.table->hand()->active());
}

namespace {
// The status of the player's turn, or of the bot's, with the open pile
// given newest first.
QJsonObject statusWithPile(const char *chaal, const QStringList &pile)
{
    // Replaces the fixture's own pile entirely, so the first card in the list is the one the table
    // takes as the top.
    QJsonObject body = TableFixture::status(chaal);
    QJsonArray cards;
    for (const QString &card : pile)
        cards.append(QJsonObject{{QStringLiteral("card"), card}});
    body.insert(QStringLiteral("drop_card"), cards);
    return body;
}

// Gives the serial of the first card with this id, in slot order, or -1 when the hand holds none.
// The moves take serials because two decks can put the same id in a hand twice.
int serialOf(const GameManager &hand, const char *id)
{
    for (const auto &card : hand.hand().cardsInOrder()) {
        if (card.id == QLatin1String(id))
            return card.serial;
    }
    return -1;
}
} // namespace

// The answer to a drop can go with a lost link. The first status over the
// new link settles it: no card is left hidden in the hand, lost or doubled.
TEST(TableConnection, ADropLeftUnansweredByALostLinkIsSettledByTheNextStatus)
{
    // Each case starts from 14 cards with bpk sent. Turn passed and BPK on top means it was taken:
    // 13 left. Still the player's turn with RS9 on top means it never arrived: it returns and 14
    // remain. Turn passed with BL5 on top means the drawn card went instead: bpk returns, bl5
    // leaves, 13 remain.
    const struct
    {
        const char *what;
        bool finish;            // the finish card of a declare, else a discard
        const char *chaalAfter; // whose turn the status after the link names
        QStringList pileAfter;  // newest first
        int handAfter;          // cards left in the hand
        bool bpkAfter;          // the card sent is in the hand again
    } cases[] = {
        {"taken", false, "9001", {QStringLiteral("BPK"), QStringLiteral("RS9")}, 13, false},
        {"not received", false, "101", {QStringLiteral("RS9")}, 14, true},
        {"timed out meanwhile", false, "9001", {QStringLiteral("BL5"), QStringLiteral("RS9")}, 13, true},
        {"finish card taken", true, "9001", {QStringLiteral("BPK"), QStringLiteral("RS9")}, 13, false},
        {"finish card not received", true, "101", {QStringLiteral("RS9")}, 14, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TableFixture f;
        GameManager &hand = *f.table->hand();
        f.table->onConnected();
        f.table->onTimer(QStringLiteral("25"));
        f.feed(statusWithPile("101", {QStringLiteral("RS9")}));
        hand.deal(QString::fromLatin1("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9").split(QLatin1Char(' ')),
            QStringLiteral("bp2"));
        // Ten seconds cover both the end of the deal and the pause before the turn is granted; the
        // draw below needs the turn.
        f.clock.advance(10000);
        ASSERT_TRUE(hand.ischaal());
        // The draw takes two steps, the request and the server's grant, and brings the hand to the
        // 14 cards from which one can be dropped.
        hand.tapDeck();
        hand.cardGranted(QStringLiteral("bl5"), false);
        f.clock.advance(600);
        ASSERT_EQ(hand.hand().size(), 14);
        const int bpk = serialOf(hand, "bpk");
        if (c.finish) {
            // The finish card goes out only once the player confirms, and from then on the hand
            // counts as declared. A plain discard has no such step.
            hand.dropOnDesk(bpk);
            hand.Finishyes();
            ASSERT_TRUE(hand.isdeclared());
        } else {
            hand.dropOnPile(bpk);
        }
        // Both ways of sending leave the card recorded as unanswered, and that record is what the
        // status after the reconnect is compared with.
        ASSERT_EQ(hand.unansweredDrop(), QStringLiteral("bpk"));

        f.table->onLinkLost();
        EXPECT_EQ(f.table->connectiontext(), QStringLiteral("Disconnected"));
        // A status asked for before the link came back settles nothing.
        f.table->onStatus(QJsonDocument(statusWithPile(c.chaalAfter, c.pileAfter)).toJson(), 1);
        EXPECT_EQ(hand.unansweredDrop(), QStringLiteral("bpk"));
        f.table->onConnected();
        // Only this status, read after the reconnect, may settle the drop. It also ends the
        // declared state, whether or not the finish card was taken.
        f.feed(statusWithPile(c.chaalAfter, c.pileAfter));
        f.clock.advance(1000);
        EXPECT_TRUE(hand.unansweredDrop().isEmpty());
        EXPECT_FALSE(hand.isdeclared());
        EXPECT_EQ(hand.hand().size(), c.handAfter);
        // The rows shown and the cards held are counted separately, since a sent card could leave
        // the hand while its row stayed behind, or the reverse.
        EXPECT_EQ(hand.rowCount(), c.handAfter); // nothing is left drawn on the table
        EXPECT_EQ(serialOf(hand, "bpk") >= 0, c.bpkAfter);
        // A late answer after all changes nothing more.
        hand.dropAnswered(true, {});
        EXPECT_EQ(hand.hand().size(), c.handAfter);
    }
}

// A flood of triggers: a few status calls in flight, then one more that asks
// for the game the last trigger named.
TEST(TableConnection, AFloodOfTriggersKeepsAFewStatusCallsInFlight)
{
    TableFixture f;
    // The seat must come first, because triggers before it send nothing.
    f.table->onGetTable(QByteArrayLiteral(R"({"message":"ok","table_data":[{"table_id":77}],"code":200})"));
    // The triggers name games 6001 to 6100 with no wait between them, so most come while earlier
    // calls are still unanswered.
    for (int i = 1; i <= 100; ++i)
        f.table->onTrigger(QString::number(6000 + i));
    const auto posts = [&] { return f.server.posts(QStringLiteral("/api/rummy/status")); };
    // The calls allowed at once, plus the single later one that stands for all the triggers held
    // back.
    const qsizetype most = FetchLimit::MostAtOnce + 1;
    ASSERT_TRUE(f.waitFor([&] { return posts().size() >= most; }));
    // The condition is never true, so this spends its full time limit and gives any surplus calls
    // a chance to reach the server before the exact count.
    f.waitFor([] { return false; }, 500);
    const auto sent = posts();
    ASSERT_EQ(sent.size(), most);
    const QPair<QString, QString> last{QStringLiteral("game_id"), QStringLiteral("6100")};
    // Searches every post instead of only the last, so the test does not depend on the order in
    // which parallel calls reach the server.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const auto &post) { return post.at(2) == last; }))
        << "the last game was not asked for";
}
