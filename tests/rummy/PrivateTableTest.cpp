/*
 * Exercises the private table panel against a local test server, signing a seeded player in with a
 * wallet of 500.00 before the panel is built. Input goes in through the slider and the typed
 * amount, and the outcome is read back from three places: the toast text, the posts the server
 * recorded and the shared table choice that the panel writes for the next scene. Scene changes
 * follow a server answer, so the tests wait for them.
 */
#include "PrivateTableHandler.h"
#include "TableFixture.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Signs the seeded player in, so that the server keeps his tables.
void signIn(TableFixture &f)
{
    ASSERT_TRUE(logInSeededPlayer(f.server, *f.client, QStringLiteral("500.00")));
}

QString bootSent(TableFixture &f)
{
    const auto posts = f.server.posts(QStringLiteral("/api/rummy/get_private_table"));
    return posts.isEmpty() ? QStringLiteral("<none>") : posts.last().value(2).second;
}

} // namespace

TEST(PrivateTable, TheSliderRunsToTheWalletAndTheTypedAmountIsChecked)
{
    TableFixture f;
    signIn(f);
    RummyScriptable rum;
    PrivateTableHandler panel(f.client->services(), rum);
    EXPECT_EQ(panel.maxValue(), 500);
    EXPECT_EQ(panel.value(), 1);
    EXPECT_EQ(panel.valueText(), QStringLiteral("Boot Value: 1"));
    EXPECT_EQ(panel.chipsText(), QStringLiteral("You have 500.00 chips"));

    panel.createtable(QStringLiteral("600"));
    EXPECT_EQ(
        f.client->services().toasts.text(), QStringLiteral("You cannot enter an amount greater than your wallet"));
    // A fraction is refused even though 12.5 is within the wallet. The one check below covers both
    // refusals, since either request would have left a post.
    panel.createtable(QStringLiteral("12.5"));
    f.clock.advance(100);
    EXPECT_EQ(bootSent(f), QStringLiteral("<none>"));

    // With an empty typed amount the slider decides, so 40 is what gets posted.
    panel.PrintSliderValue(40);
    panel.createtable({});
    ASSERT_TRUE(f.waitFor([&] { return f.client->scenes().current() == QStringLiteral("Rummy_13_Private"); }));
    EXPECT_EQ(bootSent(f), QStringLiteral("40"));
    // The amount posted, not the label, and the new table's code.
    EXPECT_EQ(rum.boot_value, QStringLiteral("40"));
    EXPECT_FALSE(rum.tableCode.isEmpty());
}

TEST(PrivateTable, JoinAnswersOpenTheTableOrShowTheMessage)
{
    TableFixture f;
    signIn(f);
    RummyScriptable rum{{}, {}, QStringLiteral("6"), QStringLiteral("77"), {}};
    PrivateTableHandler panel(f.client->services(), rum);
    panel.JoinRummyPrivate(QStringLiteral("99999"));
    ASSERT_TRUE(f.waitFor([&] { return !f.client->services().toasts.text().isEmpty(); }));
    EXPECT_NE(f.client->scenes().current(), QStringLiteral("Rummy_13_Private"));

    // A player already seated enters at once, the chosen table unchanged.
    panel.PrintSliderValue(10);
    panel.createtable({});
    ASSERT_TRUE(f.waitFor([&] { return f.client->scenes().current() == QStringLiteral("Rummy_13_Private"); }));
    // A marker unlike the 10 just created: if joining wrote its own boot amount, the 77 would be
    // gone at the end.
    rum.boot_value = QStringLiteral("77");
    // Leaves the table first; otherwise the wait after the join would be satisfied by the scene
    // already open.
    f.client->scenes().open(QStringLiteral("DODAvudEduz"));
    ASSERT_TRUE(f.waitFor([&] { return f.client->scenes().current() == QStringLiteral("DODAvudEduz"); }));
    panel.JoinRummyPrivate(rum.tableCode);
    ASSERT_TRUE(f.waitFor([&] { return f.client->scenes().current() == QStringLiteral("Rummy_13_Private"); }));
    EXPECT_EQ(rum.boot_value, QStringLiteral("77"));
    EXPECT_EQ(f.server.posts(QStringLiteral("/api/rummy/join_table")).last().value(2),
        (QPair<QString, QString>{QStringLiteral("table_id"), rum.tableCode}));
}
