#include "CarRouletteManager.h"
#include "LateClock.h"
#include "WheelFixture.h"
#include "animalroulette_Manager.h"

#include <gtest/gtest.h>

namespace {

using Animal = CardFixture<animalroulette_Manager>;
using Car = CardFixture<CarRouletteManager>;
using LateAnimal = CardFixture<animalroulette_Manager, LateClock>;
using LateCar = CardFixture<CarRouletteManager, LateClock>;

QByteArray status(const QString &id, const QString &state, int light = 0)
{
    const QString winning = light > 0 ? QString::number((light - 1) % 8 + 1) : QString();
    const QJsonObject totals{{QStringLiteral("fox_amount"), 900}, {QStringLiteral("bmw_amount"), 2500}};
    return wheel::status(id, state, {{QStringLiteral("winning"), winning}}, totals,
        light > 0 ? QStringList{QString::number(light)} : QStringList{});
}

template <typename Fixture> void decide(Fixture &f, int light)
{
    f.game->onTimer(QStringLiteral("15"));
    f.game->onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    f.game->onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), light));
    // Later records must not move the light.
    f.game->onStatus(status(QStringLiteral("r2"), QStringLiteral("0"), 3));
}

} // namespace

// Two laps of 0.1 s a light, then the stop on the server's light; the winner
// blinks from 6.4 s whatever the light.
TEST(AnimalRoulette, TheLightStopsOnTheServersLight)
{
    for (int light = 1; light <= RingRound::Lights; ++light) {
        const int area = (light - 1) % 8;
        const int stopAt = 1000 + 100 * 48 + 100 * (light - 1);
        Animal f;
        decide(f, light);
        f.clock.advance(stopAt - 100);
        EXPECT_NE(f.game->light(), light - 1) << light;
        f.clock.advance(100);
        EXPECT_EQ(f.game->light(), light - 1) << light;
        f.clock.advance(1000);
        EXPECT_EQ(f.game->light(), light - 1) << light; // it stays on
        EXPECT_EQ(f.game->winner(), area);
        Animal g;
        decide(g, light);
        g.clock.advance(6400);
        EXPECT_EQ(g.game->lit(), QList<int>{area}) << light;
        EXPECT_EQ(RingRound::codeOfLight(light - 1), area + 1);
    }
}

// Three laps of 0.05 s a light; the car laps three times and stops at the winner.
TEST(CarRoulette, TheLightAndTheCarStopOnTheWinner)
{
    for (int light = 1; light <= RingRound::Lights; ++light) {
        const int code = (light - 1) % 8 + 1;
        const int stopAt = 1000 + 50 * (72 + light - 1);
        Car f;
        decide(f, light);
        f.clock.advance(1000);
        EXPECT_TRUE(f.game->carShown());
        EXPECT_DOUBLE_EQ(f.game->carLaps(), 3 + (code - 0.5) / 8) << light;
        f.clock.advance(stopAt - 1000);
        EXPECT_EQ(f.game->light(), light - 1) << light;
        Car g;
        decide(g, light);
        g.clock.advance(5000);
        EXPECT_EQ(g.game->lit(), QList<int>{code - 1}) << light;
        g.clock.advance(3500);
        EXPECT_FALSE(g.game->carShown());
        EXPECT_TRUE(g.game->lit().isEmpty());
    }
}

// On a busy machine every step fires late; each still keeps its own time from
// the round's end, so the light stops on the server's light one lag after its
// time, not a lag for every step after it.
template <typename Fixture> void stopsOnTimeWhenLate(int stepMs, int laps)
{
    for (const int light : {1, 13, RingRound::Lights}) {
        const int stopAt = 1000 + stepMs * (laps * RingRound::Lights + light - 1);
        Fixture f;
        decide(f, light);
        f.clock.advance(stopAt - stepMs / 2);
        EXPECT_NE(f.game->light(), light - 1) << light;
        f.clock.advance(stepMs / 2 + f.clock.lag());
        EXPECT_EQ(f.game->light(), light - 1) << light;
        f.clock.advance(2000);
        EXPECT_EQ(f.game->light(), light - 1) << light;
    }
}

TEST(AnimalRoulette, TheLightKeepsItsScheduleWhenStepsFireLate)
{
    stopsOnTimeWhenLate<LateAnimal>(100, 2);
    // The winner still blinks 0.6 s after the second lap: at 6.4 s, one lag on.
    LateAnimal f;
    decide(f, 24);
    f.clock.advance(6400 - 1);
    EXPECT_TRUE(f.game->lit().isEmpty());
    f.clock.advance(1 + f.clock.lag());
    EXPECT_EQ(f.game->lit(), QList<int>{7});
}

TEST(CarRoulette, TheLightKeepsItsScheduleWhenStepsFireLate)
{
    stopsOnTimeWhenLate<LateCar>(50, 3);
}

// Car Roulette's bot seats carry a name and a picture but no coins; Animal
// Roulette's show their coins.
TEST(CarRoulette, BotSeatsShowNoCoins)
{
    Car car;
    Animal animal;
    car.game->onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    animal.game->onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    ASSERT_EQ(car.game->seats().size(), 6);
    for (const QVariant &seat : car.game->seats()) {
        EXPECT_FALSE(seat.toMap().value(QStringLiteral("name")).toString().isEmpty());
        EXPECT_TRUE(seat.toMap().value(QStringLiteral("coin")).toString().isEmpty());
    }
    EXPECT_EQ(animal.game->seats().first().toMap().value(QStringLiteral("coin")).toString(), QStringLiteral("1.5k"));
}

// Only a 200 places a bet; the chips go to the player only when this round's
// result paid something.
TEST(AnimalRoulette, ChipsFollowThisRoundsResult)
{
    for (const bool won : {true, false}) {
        Animal f;
        animalroulette_Manager &game = *f.game;
        const QString bets = QStringLiteral("api/AnimalRoulette/place_bet");
        f.config().setText("wallet", QStringLiteral("5000"));
        f.op.reply(bets, QByteArrayLiteral(R"({"code":406,"message":"Betting is closed for this round"})"));
        f.op.reply(bets, QByteArrayLiteral(R"({"code":500,"message":"down"})"));
        f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"1234.5"})"));
        f.op.reply(QStringLiteral("api/AnimalRoulette/get_result"),
            won ? QByteArrayLiteral(R"({"code":102,"win_amount":400,"bet_amount":50,"diff_amount":0})")
                : QByteArrayLiteral(R"({"code":103,"win_amount":0,"bet_amount":50,"diff_amount":50})"));
        game.enter();
        game.chooseChip(1);
        game.onTimer(QStringLiteral("15"));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
        game.ClickedWolf();
        ASSERT_TRUE(Animal::waitFor([&] { return game.toastText() == QLatin1String("Insufficient Balance"); }));
        game.ClickedWolf();
        ASSERT_TRUE(Animal::waitFor([&] { return f.op.posts(bets).size() == 2; }));
        Animal::waitFor([] { return false; }, 150);
        EXPECT_EQ(game.stakes().value(3), 0) << "a 500 places nothing";
        game.ClickedWolf();
        ASSERT_TRUE(Animal::waitFor([&] { return game.stakes().value(3) == 50; }));
        EXPECT_EQ(game.areaLabels().value(3), QStringLiteral("50 / 900"));
        EXPECT_EQ(f.config().GetWallet(), QStringLiteral("1234.50"));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), 12));
        f.clock.advance(9000);
        ASSERT_TRUE(
            Animal::waitFor([&] { return !f.op.posts(QStringLiteral("api/AnimalRoulette/get_result")).isEmpty(); }));
        Animal::waitFor([&] { return !game.toastText().startsWith(QLatin1String("Insufficient")); });
        f.clock.advance(1400);
        const int chips = game.coins()->count();
        ASSERT_GT(chips, 0);
        EXPECT_EQ(wheel::paidTo(*game.coins(), QStringLiteral("player")), won ? qMin(chips, 10) : 0) << won;
        f.clock.advance(700 + 900);
        EXPECT_EQ(game.coins()->count(), 0);
        EXPECT_EQ(game.light(), -1); // every light off at the clear-up
    }
}

TEST(CarRoulette, AnEmptyPurseToastsAndTheOverlayFollowsTheConnection)
{
    Car f;
    CarRouletteManager &game = *f.game;
    const QString bets = QStringLiteral("api/CarRoulette/place_bet");
    f.config().setText("wallet", QStringLiteral("500"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":406,"message":"Bets are closed"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"5"})"));
    game.enter();
    game.ClickedBMW();
    EXPECT_EQ(game.toastText(), QStringLiteral("Please wait for the round to start"));
    game.onTimer(QStringLiteral("15"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.ClickedBMW();
    ASSERT_TRUE(Car::waitFor([&] { return game.toastText() == QLatin1String("Bets are closed"); }));
    game.ClickedBMW();
    ASSERT_TRUE(Car::waitFor([&] { return game.areaLabels().value(3) == QLatin1String("10/2500"); }));
    EXPECT_EQ(game.betamount(), QStringLiteral("0")); // 5 left: no chip is playable
    game.ClickedBMW();
    EXPECT_EQ(game.toastText(), QStringLiteral("Insufficient balance"));
    EXPECT_TRUE(f.client->services().panels.current().isEmpty());
    EXPECT_EQ(f.op.posts(bets).size(), 2);
    game.onDisconnected();
    EXPECT_TRUE(game.reconnecting());
    game.onConnected();
    EXPECT_FALSE(game.reconnecting());
}

// The server repeats the decided status every second: the light runs once.
TEST(AnimalRoulette, ARepeatedDecisionRunsTheLightOnce)
{
    Animal f;
    decide(f, 16);
    for (int second = 1; second <= 12; ++second) {
        f.clock.advance(1000);
        f.game->onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), 16));
        if (second >= 8 && second < 11) {
            EXPECT_EQ(f.game->light(), 15) << second;
        }
    }
    EXPECT_EQ(f.game->light(), -1); // off after the clear-up at 11 s
}
