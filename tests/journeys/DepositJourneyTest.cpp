/*
 * Drives the ways of adding cash from the home screen to the server's posts: a manual claim with a
 * UTR, a crypto order with its QR code, and the agent cashier, which also withdraws. Each test
 * taps through the panels, waits for a control, toast or panel change, and then reads the form
 * fields the DevServer received. A RecordingDevice stands in for the phone where a picture or the
 * clipboard is needed.
 */
#include "AddCash_Torvane.h"
#include "Crypto.h"
#include "TestPictures.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

namespace {

QString field(const QList<QPair<QString, QString>> &fields, const char *name)
{
    // The first field of that name wins. A missing field and an empty one both give an empty
    // string, so a comparison with a real value fails for either.
    for (const auto &[key, value] : fields) {
        if (key == QLatin1String(name))
            return value;
    }
    return QString();
}

bool shown(UiDriver &app, const QString &part)
{
    // Matches a part of any visible name, where the text wanted is only a piece of a longer label.
    for (const QString &name : app.visibleNames()) {
        if (name.contains(part))
            return true;
    }
    return false;
}

// Add cash with a custom amount, on to one of the payment methods.
bool payCustom(UiDriver &app, const QString &amount, const QString &method)
{
    // The chain stops at the first step that fails, so no later tap lands on the wrong screen.
    // Waiting for the Pay label with the amount in it proves that the typed sum reached the method
    // list before a method is tapped.
    return app.tap(QStringLiteral("Add Cash")) && app.waitForControl(QStringLiteral("Custom amount"))
        && app.type(QStringLiteral("Custom amount"), amount) && app.tap(QStringLiteral("Pay"))
        && app.waitForControl(QStringLiteral("Pay ₹ ") + amount) && app.tap(method);
}

QImage receipt()
{
    // A new QImage of this size holds undefined pixels until it is filled.
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

} // namespace

// An empty UTR is refused and the screen stays; with a UTR and a screenshot
// the claim goes and is listed as pending.
TEST(DepositJourney, AManualClaimNeedsItsUtrAndIsListedPending)
{
    DevServer server;
    // Declared before the app, which gets a pointer to it, so it is destroyed after the app.
    RecordingDevice device;
    device.nextPicture = receipt();
    UiDriver app(server, UiDriver::Options{QString(), QStringLiteral("Loading_Scene"), &device, nullptr});
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    ASSERT_TRUE(payCustom(app, QStringLiteral("500"), QStringLiteral("INR")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Please pay 500")));
    ASSERT_TRUE(app.tap(QStringLiteral("Submit deposit")));
    ASSERT_TRUE(app.waitFor([&] {
        return app.client().services().toasts.text() == QLatin1String("Please enter the UTR of your payment");
    }));
    // Gives a wrongly accepted claim time to close the panel before the check that it is still
    // there.
    app.settle(500);
    EXPECT_EQ(app.client().services().panels.current(), QStringLiteral("INR_Manual"));

    ASSERT_TRUE(app.type(QStringLiteral("UTR"), QStringLiteral("408122975531")));
    ASSERT_TRUE(app.tap(QStringLiteral("Attach screenshot")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Screenshot preview")));
    ASSERT_TRUE(app.tap(QStringLiteral("Submit deposit")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().panels.current().isEmpty(); }));
    const auto claims = server.posts(QStringLiteral("/api/Plan/addcash"));
    // The claim with the UTR is the second post to this path; the count also guards the index used
    // below.
    ASSERT_EQ(claims.size(), 2);
    EXPECT_EQ(field(claims[1], "utr"), QStringLiteral("408122975531"));
    EXPECT_EQ(field(claims[1], "price"), QStringLiteral("500"));
    EXPECT_EQ(field(claims[1], "type"), QStringLiteral("INR"));
    EXPECT_FALSE(field(claims[1], "ss_image").isEmpty());

    ASSERT_TRUE(payCustom(app, QStringLiteral("500"), QStringLiteral("INR")));
    ASSERT_TRUE(app.tap(QStringLiteral("Deposit history")));
    // One string ties the UTR to its amount, listed with two decimals: 500 becomes 500.00.
    ASSERT_TRUE(app.waitFor([&] { return shown(app, QStringLiteral("1 408122975531 500.00")); }));
    EXPECT_TRUE(shown(app, QStringLiteral("Pending")));
}

// The crypto order's QR code reads as the address shown, and copy takes it.
TEST(DepositJourney, TheCryptoQrReadsAsTheShownAddress)
{
    DevServer server;
    RecordingDevice device;
    UiDriver app(server, UiDriver::Options{QString(), QStringLiteral("Loading_Scene"), &device, nullptr});
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    ASSERT_TRUE(payCustom(app, QStringLiteral("500"), QStringLiteral("Crypto")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Pay with crypto")));
    ASSERT_TRUE(app.tap(QStringLiteral("Pay with crypto")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("QR code")));
    auto *crypto = qobject_cast<Crypto *>(app.client().services().panels.manager());
    // The cast gives null if another panel is open, so the test ends here before the pointer is
    // used.
    ASSERT_TRUE(crypto);
    const QString address = crypto->addresstext();
    ASSERT_FALSE(address.isEmpty());
    EXPECT_TRUE(app.find(address));
    const auto order = server.posts(QStringLiteral("/api/Plan/Place_Order_NowPayment")).first();
    EXPECT_EQ(field(order, "coin"), QStringLiteral("500"));
    // The order carries both sums: coin is the 500 typed, amount the dollar value the panel worked
    // out.
    EXPECT_EQ(field(order, "amount"), crypto->dollarConversion());

    app.settle(500); // the panel at rest
    QQuickItem *qr = app.find(QStringLiteral("QR code"));
    // The box grows by 14 units on each side, because a QR reader needs some quiet margin around
    // the code.
    const QRectF box = qr->mapRectToScene(QRectF(0, 0, qr->width(), qr->height())).adjusted(-14, -14, 14, 14);
    const qreal ratio = app.window()->devicePixelRatio();
    const QImage window = app.window()->grabWindow();
    // Item positions are in logical units, the grabbed window in device pixels. At a ratio of 2, a
    // box at (100, 50) and 200 wide is cut out at (200, 100) and 400 wide.
    const QImage picture = window.copy(QRectF(box.topLeft() * ratio, box.size() * ratio).toRect());
    // The decoder's text starts with the kind of code, so the check covers the kind as well as the
    // address.
    EXPECT_EQ(barcodeText(picture), QStringLiteral("QR-Code:") + address);

    ASSERT_TRUE(app.tap(QStringLiteral("Copy address")));
    // Looks at the latest device call only, so nothing else may use the device between the tap and
    // this line.
    EXPECT_EQ(device.calls.last(), QStringLiteral("copy:") + address);
}

// With the agent wallet: an agent, a chat answered, a deposit with its UTR,
// then a withdrawal through the same agent.
TEST(DepositJourney, TheAgentCashierChatsDepositsAndWithdraws)
{
    DevServer server;
    UiDriver app(server, agentWallet());
    ASSERT_TRUE(openAgentCashier(app, server));
    EXPECT_EQ(app.client().services().panels.current(), QStringLiteral("AgentCashier"));
    ASSERT_TRUE(app.tap(QStringLiteral("Amount 500")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Chat with Asha")));
    // Price and coins differ here: 500 coins cost 510 Rs. The deposit posted below must carry the
    // 500 coins, not the 510.
    EXPECT_TRUE(shown(app, QStringLiteral("500 coins in 510 Rs")));
    ASSERT_TRUE(app.tap(QStringLiteral("Chat with Asha")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Message")));
    ASSERT_TRUE(app.type(QStringLiteral("Message"), QStringLiteral("Hello")));
    ASSERT_TRUE(app.tap(QStringLiteral("Send")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("user: Hello")));
    // The answer comes after the send's own fetch: the 10-second poll brings it.
    ASSERT_TRUE(app.waitFor([&] { return shown(app, QStringLiteral("agent: ")); }, 20000));

    ASSERT_TRUE(app.tap(QStringLiteral("Request deposit")));
    ASSERT_TRUE(app.type(QStringLiteral("UTR"), QStringLiteral("UTR777")));
    ASSERT_TRUE(app.tap(QStringLiteral("Continue request")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm request")));
    // The toast is awaited before the posts are read, since first() needs a list that is not
    // empty. On failure the toast actually shown is printed.
    ASSERT_TRUE(app.waitFor([&] {
        return app.client().services().toasts.text() == QLatin1String("Thank you for your request");
    })) << app.client().services().toasts.text().toStdString();
    const auto deposit = server.posts(QStringLiteral("/api/Plan/puchaseFromAgent")).first();
    EXPECT_EQ(field(deposit, "utr"), QStringLiteral("UTR777"));
    EXPECT_EQ(field(deposit, "coins"), QStringLiteral("500"));
    ASSERT_TRUE(app.tap(QStringLiteral("End chat")));
    // Ending the chat takes its request buttons away; the cashier itself stays open until Close.
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("Request deposit")); }));
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().panels.current().isEmpty(); }));

    app.settle(300);
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Amount 100")));
    app.settle(400);
    ASSERT_TRUE(app.tap(QStringLiteral("Amount 100")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Chat with Asha")));
    // The withdrawal takes its cut the other way: 100 coins bring 95 Rs, and the request again
    // names the coins.
    EXPECT_TRUE(shown(app, QStringLiteral("95 Rs for 100 Coins")));
    ASSERT_TRUE(app.tap(QStringLiteral("Chat with Asha")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Request withdrawal")));
    ASSERT_TRUE(app.tap(QStringLiteral("Request withdrawal")));
    ASSERT_TRUE(app.tap(QStringLiteral("Continue request")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm request")));
    ASSERT_TRUE(app.waitFor([&] {
        // The wording differs from the deposit's toast, so a deposit sent by mistake would not
        // pass.
        return app.client().services().toasts.text() == QLatin1String("Thank you for your Withdraw");
    })) << app.client().services().toasts.text().toStdString();
    const auto withdrawal = server.posts(QStringLiteral("/api/Redeem/withdrawRequestForAgent")).first();
    EXPECT_EQ(field(withdrawal, "coins"), QStringLiteral("100"));
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));

    // A game table's add cash opens the same cashier, for a deposit.
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")));
    ASSERT_TRUE(app.tap(QStringLiteral("Add Cash")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Amount 500")));
    EXPECT_EQ(app.client().services().panels.current(), QStringLiteral("AgentCashier"));
    auto *cashier = qobject_cast<AddCash_Torvane *>(app.client().services().panels.manager());
    ASSERT_TRUE(cashier);
    // The last visit to the cashier was a withdrawal, so true here shows that its mode is not
    // carried over to the table's add cash.
    EXPECT_TRUE(cashier->request());
}
