/*
 * Walks a signed-in client through its account panels by tapping controls by name, and takes a
 * picture at each stop. Both walks start where the panel buttons are within reach and wait for a
 * loaded control, or for the waiting notice to go, before relying on server data. The wallet walk
 * closes its panels between sections, while the profile walk goes back to its panel after each
 * form. The profile walk also changes the user's state on the server, so it ends with a different
 * KYC status than it began with.
 */
#include "AccountShots.h"

#include <QJsonObject>

void walletShots(UiDriver &app, Shots &shots)
{
    app.tap(QStringLiteral("Add Cash"));
    shots.expect(app.waitForControl(QStringLiteral("Plan 100")), "plans");
    shots.take(app, QStringLiteral("DODAvudEduz-addcash"));
    app.tap(QStringLiteral("Plan 500"));
    shots.take(app, QStringLiteral("DODAvudEduz-addcash-methods"));
    // Only the method dialog is closed here, because the next taps are made in the add cash panel
    // itself.
    app.tap(QStringLiteral("Close payment methods"));
    app.tap(QStringLiteral("Purchases"));
    shots.take(app, QStringLiteral("DODAvudEduz-addcash-purchases-empty"), 1200);
    app.tap(QStringLiteral("Payment status"));
    app.tap(QStringLiteral("Check status"));
    shots.take(app, QStringLiteral("DODAvudEduz-addcash-status"), 1200);
    // The next button belongs to the screen below, so the open panels have to go first.
    closeAll(app);
    app.tap(QStringLiteral("Withdraw"));
    // The 500 option shows that the list has loaded; the withdrawal itself is made with the 100
    // one.
    shots.expect(app.waitForControl(QStringLiteral("Withdraw ₹ 500.00")), "redeem options");
    shots.take(app, QStringLiteral("DODAvudEduz-redeem"), 1500);
    app.tap(QStringLiteral("Withdraw ₹ 100.00"));
    shots.expect(app.waitForControl(QStringLiteral("OK")), "withdrawal message");
    shots.take(app, QStringLiteral("DODAvudEduz-redeem-accepted"));
    // Confirming the message leads on to the withdrawal log, which is why no further tap comes
    // before its picture. The request was made before the history section, so the lists there are
    // opened after it.
    app.tap(QStringLiteral("OK"));
    shots.take(app, QStringLiteral("DODAvudEduz-withdrawlogs"), 1200);
    closeAll(app);
    app.tap(QStringLiteral("History"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-statement"), 1200);
    app.tap(QStringLiteral("Deposit bonus"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-deposit"), 1200);
    app.tap(QStringLiteral("Withdrawals"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-withdrawals"), 1200);
    app.tap(QStringLiteral("Game history"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-games"), 1200);
    app.tap(QStringLiteral("Andar Bahar"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-andarbahar"), 1200);
    closeAll(app);
}

void profileShots(UiDriver &app, DevServer &server, Shots &shots)
{
    app.tap(QStringLiteral("Profile"));
    // The profile counts as loaded once the waiting notice can't be found. The same check serves
    // the second opening below.
    const auto idle = [&] { return !app.find(QStringLiteral("Please wait")); };
    shots.expect(app.waitFor(idle), "profile");
    shots.take(app, QStringLiteral("DODAvudEduz-profile"));
    app.tap(QStringLiteral("Edit Profile"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-edit"));
    app.tap(QStringLiteral("Choose Avatar"));
    app.settle(600);
    app.tap(QStringLiteral("Avatar avatar_2.png"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-avatars"));
    // The first step back leaves the avatar choice, the second the edit form, which ends at the
    // profile panel with its other buttons.
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("Bank Details"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-bank"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("Crypto Token"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-crypto"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("Change Password"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-password"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("KYC"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-kyc"));
    // Sets the KYC status of this very user on the server. The open form was built from the
    // earlier status, so the panel is closed and opened again, and its loading waited for, before
    // the form is pictured in its rejected state.
    server.control(QStringLiteral("kyc"),
        QJsonObject{{QStringLiteral("user_id"), app.client().config().GetId()},
            {QStringLiteral("status"), QStringLiteral("2")}});
    app.tap(QStringLiteral("Close"));
    app.settle(500);
    app.tap(QStringLiteral("Profile"));
    shots.expect(app.waitFor(idle), "profile again");
    app.tap(QStringLiteral("KYC"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-kyc-rejected"));
}
