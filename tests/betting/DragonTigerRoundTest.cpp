/*
 * Checks two parts of a DNTManager round: the shares shown in the history panel, and the settling
 * of chips when the result call fails. The tests hand statuses and ticks to the manager
 * themselves, the fixture's operator answers or cuts its calls, and stepping the clock carries the
 * round on to the collecting of chips.
 */
#include "CardFixture.h"
#include "DNTManager.h"

#include <gtest/gtest.h>

namespace {

using DragonTiger = CardFixture<DNTManager>;

// The fixture returns finished bytes, so they are parsed back into an object before last_winning
// is added at the top level, beside game_data.
QByteArray status(const QString &id, const QString &state, const QString &winning, const QStringList &last)
{
    QJsonObject body =
        QJsonDocument::fromJson(DragonTiger::status(id, state, QJsonObject{{QStringLiteral("winning"), winning}}))
            .object();
    QJsonArray history;
    for (const QString &code : last)
        history.append(QJsonObject{{QStringLiteral("winning"), code}});
    body.insert(QStringLiteral("last_winning"), history);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(DragonTiger, HistorySharesDivideByTheRoundsCounted)
{
    struct Case
    {
        QStringList last;
        const char *dragon, *tie, *tiger;
    };
    // Code 0 counts for dragon, 1 for tiger and 2 for tie. An unknown code leaves the divisor too:
    // 0, x, 1 gives 50% each and not 33%. In the last row, counting all 25 rounds would give 80%
    // and 20%.
    const Case cases[] = {
        {{}, "0%", "0%", "0%"},
        {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}, "25%", "25%", "50%"},
        {{QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("1")}, "50%", "0%", "50%"},
        // Beyond the panel's twenty rounds nothing is counted.
        {QStringList(20, QStringLiteral("0")) + QStringList(5, QStringLiteral("1")), "100%", "0%", "0%"},
    };
    for (const Case &c : cases) {
        DragonTiger f;
        f.game->onStatus(status(QStringLiteral("r1"), QStringLiteral("0"), QString(), c.last));
        f.game->ShowHistoryPrediction();
        const QVariantMap history = f.game->history();
        const std::string label = c.last.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(history[QStringLiteral("dragonText")].toString(), QLatin1String(c.dragon)) << label;
        EXPECT_EQ(history[QStringLiteral("tieText")].toString(), QLatin1String(c.tie)) << label;
        EXPECT_EQ(history[QStringLiteral("tigerText")].toString(), QLatin1String(c.tiger)) << label;
        EXPECT_LE(history[QStringLiteral("cells")].toStringList().size(), 20) << label;
    }
}

// A result call that fails still settles the round's chips.
TEST(DragonTiger, AFailedResultStillSettlesTheChips)
{
    DragonTiger f;
    DNTManager &game = *f.game;
    const QString result = QStringLiteral("api/DragonTiger/get_result");
    f.op.reply(QStringLiteral("api/DragonTiger/place_bet"),
        QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":1,"wallet":"90"})"));
    f.op.cut(result);
    game.enter();
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0"), QString(), {}));
    game.onTimer(QStringLiteral("5"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0"), QString(), {}));
    game.tapArea(0);
    ASSERT_TRUE(DragonTiger::waitFor([&] { return game.stakes().value(0) == 10; }));
    // State 1 ends the round, and its winning code 0 matches the area tapped above, so chips are
    // due to the player.
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0"), {}));
    ASSERT_TRUE(game.gameEnded());
    f.clock.advance(2100 + 1000 + 2500);
    // all_of is true for an empty range, so without the isEmpty check the wait could end with no
    // chips on the table.
    const auto collecting = [&] {
        const auto &coins = game.coins()->coins();
        return !coins.isEmpty() && std::all_of(coins.cbegin(), coins.cend(), [](const CoinTable::Coin &coin) {
            return coin.stage == CoinTable::Stage::Collect;
        });
    };
    ASSERT_TRUE(DragonTiger::waitFor(collecting));
    // The cut call has been sent once and not repeated by the time the chips are collected.
    EXPECT_EQ(f.op.posts(result).size(), 1);
    f.clock.advance(1200);
    int toPlayer = 0;
    // Each coin bound for the player adds 1. Other targets are allowed, so the check asks for at
    // least one and not for all.
    for (const CoinTable::Coin &coin : game.coins()->coins())
        toPlayer += coin.target == QLatin1String("player");
    EXPECT_GT(toPlayer, 0);
}
