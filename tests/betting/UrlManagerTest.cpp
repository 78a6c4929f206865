/*
 * Checks which betting address each game index selects and that a message set beforehand is
 * cleared by the clock, not by the call itself.
 */
#include "UrlManager.h"
#include "RoundFixture.h"

#include <gtest/gtest.h>

TEST(UrlManager, ChoosesTheAddressByIndexAndClearsItsMessages)
{
    RoundFixture f;
    UrlManager urls(f.client->services().api, f.clock);
    // Indexes 13 and 3 share one address, and 7, which has no game here, ends at the bare prefix.
    const std::pair<int, const char *> cases[] = {{0, "api/SevenUp/place_bet"}, {1, "api/AnderBahar/place_bet"},
        {2, "api/baccarat/place_bet"}, {13, "api/DragonTiger/place_bet"}, {3, "api/DragonTiger/place_bet"},
        {7, "api/"}};
    for (const auto &[index, path] : cases) {
        urls.Mgs[5] = QStringLiteral("wait");
        urls.OnUrlManagerBet(index);
        EXPECT_TRUE(urls.UrlBetPlace.toString().endsWith(QLatin1String(path))) << index;
    }
    EXPECT_EQ(urls.Mgs[5], QStringLiteral("wait"));
    f.clock.advance(2000);
    EXPECT_EQ(urls.Mgs[5], QString());
}
