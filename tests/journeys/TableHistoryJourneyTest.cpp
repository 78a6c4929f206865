/*
 * Plays one teen patti game that ends in an early pack, then reads it back from the wallet's
 * history. The table's manager tells when the player may act, and the history panel's manager
 * gives the rows to compare. The player leaves the table and returns to the home before the
 * history is opened.
 */
#include "TeenPattiSocketManager.h"
#include "UiDriver.h"
#include "WalletHistory.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Matches part of a name, since a row's name may hold more than the one amount.
bool rowShown(UiDriver &app, const QString &part)
{
    for (const QString &name : app.visibleNames()) {
        if (name.contains(part))
            return true;
    }
    return false;
}

} // namespace

// A teen patti game packed on the first turn, then the wallet's history lists
// it under its tab: the boot put in and nothing won.
TEST(TableHistoryJourney, APackedTeenPattiGameShowsUnderItsTab)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(sitAtTable(app, server, QStringLiteral("Teen Patti"), QStringLiteral("Join table 2"),
        QStringLiteral("TeenPatti_GamePlay")));
    auto *table = qobject_cast<TeenPattiSocketManager *>(app.client().scenes().manager());
    ASSERT_TRUE(table);
    // Dealt in: the stakes are offered; packed: none are.
    const auto stakes = [&] {
        // A missing key reads as false, so an empty set of actions counts as no stakes offered.
        const QVariantMap act = table->actions();
        return act.value(QStringLiteral("blind")).toBool() || act.value(QStringLiteral("chaal")).toBool();
    };
    ASSERT_TRUE(app.waitFor(stakes, 40000));
    ASSERT_TRUE(app.tap(QStringLiteral("Pack")));
    ASSERT_TRUE(app.waitFor([&] { return !stakes(); }));
    ASSERT_TRUE(app.tap(QStringLiteral("Leave table")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    app.clearHome(1500);

    ASSERT_TRUE(openGameHistory(app, QStringLiteral("Poker")));
    auto *history = qobject_cast<WalletHistory *>(app.client().services().panels.manager());
    ASSERT_TRUE(history);
    ASSERT_TRUE(app.tap(QStringLiteral("Teen Patti")));
    // Waits for a first row, as the list may fill after the tab opens; the exact count is checked
    // separately.
    ASSERT_TRUE(app.waitFor([&] { return history->list()->rows()->count() > 0; }));
    EXPECT_EQ(history->title(), QStringLiteral("Teen Patti"));
    EXPECT_EQ(history->list()->rows()->count(), 1);
    // Cells 2 and 3, counted from zero, hold the 5.00 put in and the 0.00 won.
    EXPECT_EQ(history->list()->rows()->rows().first().cells.mid(2, 2), QStringList({u"5.00"_s, u"0.00"_s}));
    EXPECT_TRUE(rowShown(app, QStringLiteral("5.00")));
}
