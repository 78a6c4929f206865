/*
 * Takes the Teen Patti lobby and its boot dialog from a press to the scene that follows. The lobby
 * lists the tables and joins one by its row; the dialog, of the Private or Custom kind, turns a
 * slider or typed boot into a create or join request. Both write the boot to the TeenPattiData
 * they are given, and private tables also leave their number and a create or join mark in the
 * config. Requests are answered later, so the tests wait for a scene, a toast or the end of busy
 * before they read results.
 */
#include "LobbyFixture.h"
#include "TeenPattiBootDialog.h"
#include "TeenPattiGetTable.h"

#include <gtest/gtest.h>

namespace {

using Kind = TeenPattiBootDialog::Kind;

QString field(const QList<QPair<QString, QString>> &post, const char *name)
{
    for (const auto &[key, value] : post)
        if (key == QLatin1String(name))
            return value;
    return QStringLiteral("<none>");
}

} // namespace

TEST(TeenPattiLobby, ListsTheTablesOnceAndJoinsWithTheRowsBoot)
{
    LobbyFixture f;
    TeenPattiData data;
    TeenPattiGetTable lobby(f.services(), data);
    lobby.enter();
    lobby.OnTeenPattiClick(); // a second press while the first is out
    ASSERT_TRUE(f.waitFor([&] { return !lobby.busy(); }));
    f.clock.advance(100);
    const QVariantList rows = lobby.rows();
    // A second list added by the second press would show here as more than five rows.
    ASSERT_EQ(rows.size(), 5);
    // Boot, minimum and pot limit as the server lists them.
    const QStringList second = rows.at(1).toStringList();
    EXPECT_EQ(second.mid(0, 3), (QStringList{QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("5120")}));
    const auto post = f.lastPost("/api/game/get_table_master");
    EXPECT_EQ(post.value(1), qMakePair(QStringLiteral("no_of_players"), QStringLiteral("5")));

    // The number picks the row, and the boot of that row, 50, must reach the shared data along
    // with the change of scene.
    lobby.rummyscene(3);
    ASSERT_TRUE(f.waitFor([&] { return f.scene() == QStringLiteral("TeenPatti_GamePlay"); }));
    EXPECT_EQ(data.boot_value, QStringLiteral("50"));
}

TEST(TeenPattiLobby, ASeatedPlayerGoesBackToHisTableAtBootTen)
{
    LobbyFixture f;
    TeenPattiData data;
    TeenPattiBootDialog dialog(f.services(), data, Kind::Private);
    dialog.PrintSliderValue(40);
    dialog.createtable();
    ASSERT_TRUE(f.waitFor([&] { return f.scene() == QStringLiteral("TeenPatti_GamePlay_Private"); }));

    TeenPattiGetTable lobby(f.services(), data);
    // No row is picked here: the dialog has already seated the player, so entering the lobby is
    // enough to bring the game scene. The boot then becomes 10, not the 40 he created his table
    // with.
    lobby.enter();
    ASSERT_TRUE(f.waitFor([&] { return f.scene() == QStringLiteral("TeenPatti_GamePlay") && !lobby.busy(); }));
    EXPECT_EQ(data.boot_value, QStringLiteral("10"));
}

TEST(TeenPattiBoot, PrivateLabelsFollowTheSliderAndTheTypedBoot)
{
    LobbyFixture f;
    TeenPattiData data;
    TeenPattiBootDialog dialog(f.services(), data, Kind::Private);
    // The dialog is ready before the slider moves: the wallet of 500 gives both the text and the
    // upper end, and the boot starts at 1.
    EXPECT_EQ(dialog.chipsText(), QStringLiteral("You have 500.00 chips"));
    EXPECT_EQ(dialog.maxValue(), 500);
    EXPECT_EQ(dialog.valueText(), QStringLiteral("Boot Amount: 1"));

    dialog.PrintSliderValue(10);
    EXPECT_EQ(dialog.valueText(), QStringLiteral("Boot Amount: 10"));
    // The largest blind is 32 boots and the pot limit 256 boots: 10 gives 320 and 2560, and 25
    // gives 800 and 6400.
    EXPECT_EQ(dialog.maxBlindText(), QStringLiteral("Max Blind: 320"));
    EXPECT_EQ(dialog.potText(), QStringLiteral("Pot Limit: 2560"));

    dialog.PrintCustomValue(QStringLiteral("25"));
    EXPECT_EQ(dialog.maxBlindText(), QStringLiteral("Max Blind: 800"));
    // Emptying the input keeps the limits, and a create then asks for 0.
    dialog.PrintCustomValue({});
    EXPECT_EQ(dialog.valueText(), QStringLiteral("Boot Amount: "));
    // Still 256 times the 25 typed before, since an empty input brings no new boot to reckon with.
    EXPECT_EQ(dialog.potText(), QStringLiteral("Pot Limit: 6400"));
    dialog.createtable();
    // The toast is the sign that the create has failed. After it no table number may be stored.
    ASSERT_TRUE(f.waitFor([&] { return !f.services().toasts.text().isEmpty(); }));
    EXPECT_EQ(field(f.lastPost("/api/game/get_private_table"), "boot_value"), QStringLiteral("0"));
    EXPECT_TRUE(f.config().GetTableID().isEmpty());

    dialog.PrintCustomValue(QStringLiteral("25"));
    dialog.createtable();
    ASSERT_TRUE(f.waitFor([&] { return f.scene() == QStringLiteral("TeenPatti_GamePlay_Private"); }));
    const auto post = f.lastPost("/api/game/get_private_table");
    EXPECT_EQ(post.value(2), qMakePair(QStringLiteral("boot_value"), QStringLiteral("25")));
    EXPECT_EQ(data.boot_value, QStringLiteral("25"));
    EXPECT_FALSE(f.config().GetTableID().isEmpty());
    EXPECT_EQ(f.config().getcreate(), QStringLiteral("create"));
}

TEST(TeenPattiBoot, JoinStoresTheTypedNumberOnlyWhenLetIn)
{
    LobbyFixture f;
    TeenPattiData data;
    TeenPattiBootDialog dialog(f.services(), data, Kind::Private);
    dialog.JoinTPPrivate(QStringLiteral("9999"));
    ASSERT_TRUE(f.waitFor([&] { return f.services().toasts.text() == QStringLiteral("Invalid table code"); }));
    // A refused code must leave neither a number nor a join mark behind, or the player would seem
    // to hold a table he was not let into.
    EXPECT_TRUE(f.config().GetTableID().isEmpty());
    EXPECT_TRUE(f.config().getjoin().isEmpty());

    // Seated already, the server answers 406 and the player goes in.
    dialog.PrintSliderValue(10);
    dialog.createtable();
    ASSERT_TRUE(f.waitFor([&] { return f.scene() == QStringLiteral("TeenPatti_GamePlay_Private"); }));
    // Drops the number that the create has just stored, so that the 0501 read below can come from
    // the join alone.
    f.config().setText("table_id", {});
    dialog.JoinTPPrivate(QStringLiteral("0501"));
    ASSERT_TRUE(f.waitFor([&] { return f.config().getjoin() == QStringLiteral("join"); }));
    // The number is kept as typed, with its leading zero; read as a number it would become 501.
    EXPECT_EQ(f.config().GetTableID(), QStringLiteral("0501"));
}

TEST(TeenPattiBoot, CustomChecksTheTypedBootAgainstTheWallet)
{
    LobbyFixture f;
    TeenPattiData data;
    TeenPattiBootDialog dialog(f.services(), data, Kind::Custom);
    dialog.PrintSliderValue(30);
    EXPECT_EQ(dialog.valueText(), QStringLiteral("Boot Value: 30"));

    // More than the wallet of 500, so the toast stands at once, without waiting for a reply.
    dialog.createtable(QStringLiteral("600"));
    EXPECT_EQ(f.services().toasts.text(), QStringLiteral("You cannot enter an amount greater than your wallet"));
    dialog.createtable(QStringLiteral("12.5"));
    f.clock.advance(100);
    // The 12.5 is turned down as well, being no whole number: the empty post shows that neither
    // call was sent.
    EXPECT_TRUE(f.lastPost("/api/game/get_customise_table").isEmpty());

    // With nothing typed, the 30 of the slider is used.
    dialog.createtable({});
    ASSERT_TRUE(f.waitFor([&] { return f.scene() == QStringLiteral("TeenPatti_GamePlay_Private"); }));
    EXPECT_EQ(field(f.lastPost("/api/game/get_customise_table"), "boot_value"), QStringLiteral("30"));
    EXPECT_EQ(data.boot_value, QStringLiteral("30"));
    EXPECT_TRUE(f.config().GetTableID().isEmpty()); // a custom table stores nothing
    EXPECT_TRUE(f.config().getcreate().isEmpty());
}

TEST(TeenPattiBoot, AWalletThatIsNoNumberLeavesTheSliderUnbound)
{
    LobbyFixture f;
    f.config().setText("wallet", QStringLiteral("n/a"));
    TeenPattiData data;
    TeenPattiBootDialog dialog(f.services(), data, Kind::Private);
    // Without a number in the wallet the slider has no upper end. It stays unbound, and moving it
    // writes no label.
    EXPECT_FALSE(dialog.bound());
    dialog.PrintSliderValue(10);
    EXPECT_TRUE(dialog.valueText().isEmpty());
}
