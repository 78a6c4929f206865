/*
 * Pictures the two ways to pay in: the manual deposit forms and the agent cashier. Each runs in a
 * client of its own that signs in from the loading scene, and both share one recording device.
 * That device hands out a receipt drawn here whenever a screenshot is attached, so no real picture
 * file or system picker is needed. The cashier client differs by one setting, which turns its
 * plans into amounts with agents to chat with.
 */
#include "DepositShots.h"

#include <QPainter>

namespace {

QImage receipt()
{
    QImage picture(360, 640, QImage::Format_RGB32);
    // A new QImage of a given size holds undefined pixels, so the whole area is filled before
    // anything is drawn on it.
    picture.fill(QColor(0xF4, 0xF1, 0xFF));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 360, 150, QColor(0x16, 0xA5, 0x6B));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 40, 360, 80), Qt::AlignCenter, QStringLiteral("₹ 500 paid"));
    painter.setPen(QColor(0x1A, 0x10, 0x30));
    font.setPixelSize(22);
    font.setBold(false);
    // The painter keeps its own copy of the font, so the smaller, lighter one takes effect only
    // when it is set again.
    painter.setFont(font);
    painter.drawText(QRect(20, 200, 320, 200), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("UTR 408122975531\nTo playmoney.only"));
    return picture;
}

// Starts from the Add Cash button, so open panels have to be closed before it is called again. The
// 500 plan is waited for because the methods are offered after a plan is chosen.
void openMethod(UiDriver &app, const QString &method)
{
    app.tap(QStringLiteral("Add Cash"));
    app.waitForControl(QStringLiteral("Plan 500"));
    app.tap(QStringLiteral("Plan 500"));
    app.tap(method);
    app.settle(500);
}

void manualShots(DevServer &server, Shots &shots, RecordingDevice &device)
{
    // The client gets a pointer to the device, which the caller owns. The device outlives it, as
    // this driver is gone when the function returns.
    UiDriver app(server, UiDriver::Options{QString(), QStringLiteral("Loading_Scene"), &device, nullptr});
    shots.expect(app.signIn(server), "deposit sign-in");
    app.clearHome();
    openMethod(app, QStringLiteral("INR"));
    shots.expect(app.waitForControl(QStringLiteral("QR code")), "deposit QR");
    // The same number is printed on the drawn receipt, so the form and its preview agree in the
    // picture.
    app.type(QStringLiteral("UTR"), QStringLiteral("408122975531"));
    app.tap(QStringLiteral("Attach screenshot"));
    shots.expect(app.waitForControl(QStringLiteral("Screenshot preview")), "screenshot preview");
    shots.take(app, QStringLiteral("DODAvudEduz-deposit-inr"));
    app.tap(QStringLiteral("Submit deposit"));
    // Gives the submission time to finish before the form is opened again, so that the history has
    // a deposit to show.
    app.settle(900);
    openMethod(app, QStringLiteral("INR"));
    app.tap(QStringLiteral("Deposit history"));
    shots.take(app, QStringLiteral("DODAvudEduz-deposit-history"), 1200);
    closeAll(app);
    openMethod(app, QStringLiteral("USDT"));
    shots.expect(app.waitForControl(QStringLiteral("QR code")), "USDT QR");
    shots.take(app, QStringLiteral("DODAvudEduz-deposit-usdt"));
    closeAll(app);
    // This method has a step more than the others: the first form is pictured, and the QR code
    // appears after the payment is started from it.
    openMethod(app, QStringLiteral("Crypto"));
    shots.take(app, QStringLiteral("DODAvudEduz-crypto-input"));
    app.tap(QStringLiteral("Pay with crypto"));
    shots.expect(app.waitForControl(QStringLiteral("QR code")), "crypto QR");
    shots.take(app, QStringLiteral("DODAvudEduz-crypto"));
    closeAll(app);
}

void cashierShots(DevServer &server, Shots &shots, RecordingDevice &device)
{
    UiDriver::Options options{QString(), QStringLiteral("Loading_Scene"), &device, nullptr};
    // With this value the add cash panel offers amounts and agents instead of plans and methods,
    // which is why the taps below look for Amount 500 and not Plan 500. The change is made through
    // this client's options, so the manual deposit client doesn't see it.
    options.settings = [](Settings &settings) { settings.addchip = 0; };
    UiDriver app(server, options);
    shots.expect(app.signIn(server), "cashier sign-in");
    app.clearHome();
    app.tap(QStringLiteral("Add Cash"));
    shots.take(app, QStringLiteral("DODAvudEduz-cashier-empty"));
    app.tap(QStringLiteral("Amount 500"));
    shots.expect(app.waitForControl(QStringLiteral("Chat with Asha")), "agents");
    shots.take(app, QStringLiteral("DODAvudEduz-cashier"));
    app.tap(QStringLiteral("Chat with Asha"));
    app.waitForControl(QStringLiteral("Message"));
    app.type(QStringLiteral("Message"), QStringLiteral("Hello, I would like 500 coins"));
    app.tap(QStringLiteral("Send"));
    // The visible names are joined so that one search covers them all. The line break between them
    // keeps a match from being pieced together from the end of one name and the start of the next.
    shots.expect(
        app.waitFor(
            [&] { return app.visibleNames().join(QLatin1Char('\n')).contains(QLatin1String("agent: ")); }, 15000),
        "agent answer");
    shots.take(app, QStringLiteral("DODAvudEduz-cashier-chat"));
    app.tap(QStringLiteral("Request deposit"));
    app.type(QStringLiteral("UTR"), QStringLiteral("408122975531"));
    app.tap(QStringLiteral("Attach screenshot"));
    app.waitForControl(QStringLiteral("Screenshot preview"));
    shots.take(app, QStringLiteral("DODAvudEduz-cashier-request"));
    // The request takes two more steps after the form, continue and then confirm, and the picture
    // in between shows the second one.
    app.tap(QStringLiteral("Continue request"));
    shots.take(app, QStringLiteral("DODAvudEduz-cashier-confirm"));
    app.tap(QStringLiteral("Confirm request"));
    app.settle(800);
    app.tap(QStringLiteral("End chat"));
    app.tap(QStringLiteral("Purchases"));
    shots.take(app, QStringLiteral("DODAvudEduz-cashier-purchases"), 1200);
    closeAll(app);
    // Withdrawing follows the same pattern in this client: an amount is chosen first, and then the
    // agents for it are listed.
    app.tap(QStringLiteral("Withdraw"));
    app.waitForControl(QStringLiteral("Amount 1000"));
    app.tap(QStringLiteral("Amount 1000"));
    shots.expect(app.waitForControl(QStringLiteral("Chat with Vikram")), "withdraw agents");
    shots.take(app, QStringLiteral("DODAvudEduz-cashier-withdraw"));
    closeAll(app);
}

} // namespace

void depositShots(DevServer &server, Shots &shots)
{
    RecordingDevice device;
    // Set once, before either client exists, since both flows attach a screenshot from this
    // device.
    device.nextPicture = receipt();
    manualShots(server, shots, device);
    cashierShots(server, shots, device);
}
