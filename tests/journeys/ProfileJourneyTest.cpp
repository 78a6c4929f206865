/*
 * Plays one long path through the profile panel and checks it from both ends: the controls on
 * screen and the requests the DevServer recorded. The steps depend on each other, since the name
 * change must be posted before the KYC form is opened, and the approval is set on the server only
 * after the pending state has been seen. The small helpers wait for a control to be usable before
 * tapping, because panels load while the test runs.
 */
#include "UiDriver.h"

#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types over whatever the field holds.
bool retype(UiDriver &app, const QString &field, const QString &text)
{
    if (!app.tap(field))
        return false;
    // Looked up only after the tap has succeeded, so the item is the field that was just tapped.
    QQuickItem *item = app.find(field);
    // Key clicks go to the window, which hands them to the item with active focus.
    item->forceActiveFocus();
    // With the old text selected, the first key replaces it; otherwise the new text would be added
    // to the old.
    QMetaObject::invokeMethod(item, "selectAll");
    // One click per character. Text must be Latin-1, since toLatin1 turns other characters into 0.
    for (const QChar ch : text)
        QTest::keyClick(app.window(), ch.toLatin1());
    return true;
}

// Waits for the overlay of a post or refresh to go, then taps.
bool tapWhenIdle(UiDriver &app, const QString &name)
{
    // Both conditions must hold in the same poll, so a control already found under the overlay
    // does not count. If the wait runs out, no tap is made.
    return app.waitFor([&] { return !app.find(QStringLiteral("Please wait")) && app.find(name); }) && app.tap(name);
}

// Waits until the control both exists and is enabled, then taps it. A missing item counts as not
// ready yet, so the wait goes on.
bool tapWhenEnabled(UiDriver &app, const QString &name)
{
    return app.waitFor([&] {
        QQuickItem *item = app.find(name);
        return item && item->isEnabled();
    }) && app.tap(name);
}

} // namespace

// The player changes avatar and name from the profile panel, then submits KYC
// and sees it pending, and approved once the operator has reviewed it.
TEST(ProfileJourney, ChangeAvatarAndNameSubmitKycAndSeeItPending)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    RecordingDevice device;
    device.nextPicture = QImage(64, 40, QImage::Format_RGBA8888);
    device.nextPicture.fill(Qt::darkCyan);
    UiDriver app(server, onDevice(device));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    ASSERT_TRUE(app.type(QStringLiteral("Mobile number"), server.mobile()));
    ASSERT_TRUE(app.type(QStringLiteral("Password"), server.password()));
    ASSERT_TRUE(app.tap(QStringLiteral("Login")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    // The daily bonus and the notification banner open by themselves.
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Collect")));
    // At most four rounds, so a Close that stays on screen cannot hang the test. The pause lets
    // one popup go before the next lookup.
    for (int i = 0; i < 4 && app.find(QStringLiteral("Close")); ++i) {
        app.tap(QStringLiteral("Close"));
        app.settle(450);
    }
    ASSERT_TRUE(app.tap(QStringLiteral("Profile")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Total Balance 10000.00")))
        << qPrintable(app.visibleNames().join(u'|'));
    ASSERT_TRUE(tapWhenIdle(app, QStringLiteral("Edit Profile")));
    ASSERT_TRUE(app.tap(QStringLiteral("Choose Avatar")));
    ASSERT_TRUE(tapWhenEnabled(app, QStringLiteral("Avatar avatar_3.png")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Update Profile")));
    ASSERT_TRUE(retype(app, QStringLiteral("Name"), QStringLiteral("Asha Rao")));
    ASSERT_TRUE(app.tap(QStringLiteral("Update Profile")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Player Asha Rao")));
    // The size check must stop the test on failure, as the lines below index updates[0].
    const auto updates = server.posts(QStringLiteral("/api/user/update_profile"));
    ASSERT_EQ(updates.size(), 1);
    QStringList names;
    for (const auto &field : updates[0])
        names << field.first;
    // Order counts as well as presence: name is at index 3 and profile_pic at index 5, which the
    // next checks read.
    EXPECT_EQ(names.join(u','), QStringLiteral("user_id,token,email,name,mobile,profile_pic"));
    EXPECT_EQ(updates[0][3].second, QStringLiteral("Asha Rao"));
    // The picture travels as base64 text of a PNG; data in another format would decode to a null
    // image.
    const QImage sent = QImage::fromData(QByteArray::fromBase64(updates[0][5].second.toLatin1()), "PNG");
    const QImage avatar(QStringLiteral("%1/CustomResources/avatar_3.png").arg(app.dataDir()));
    EXPECT_FALSE(sent.isNull());
    // Compares dimensions only, not pixels.
    EXPECT_EQ(sent.size(), avatar.size());

    ASSERT_TRUE(tapWhenIdle(app, QStringLiteral("KYC")));
    ASSERT_TRUE(app.type(QStringLiteral("PAN number"), QStringLiteral("ABCDE1234F")));
    ASSERT_TRUE(app.type(QStringLiteral("Aadhaar number"), QStringLiteral("123412341234")));
    ASSERT_TRUE(app.tap(QStringLiteral("Upload PAN")));
    app.settle(200);
    ASSERT_TRUE(app.tap(QStringLiteral("Upload Aadhaar")));
    app.settle(200);
    ASSERT_TRUE(app.tap(QStringLiteral("Submit KYC")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("KYC status Pending"))) << qPrintable(app.visibleNames().join(u'|'));
    ASSERT_EQ(server.posts(QStringLiteral("/api/user/update_kyc")).size(), 1);
    ASSERT_TRUE(tapWhenIdle(app, QStringLiteral("KYC")));
    // While the request is pending, opening KYC again must not offer the form a second time.
    EXPECT_FALSE(app.find(QStringLiteral("Submit KYC")));
    EXPECT_FALSE(app.find(QStringLiteral("Upload PAN")));

    // Plays the operator's part for the signed-in user, by the id the app has stored.
    server.control(QStringLiteral("kyc"),
        QJsonObject{{QStringLiteral("user_id"), app.client().config().GetId()},
            {QStringLiteral("status"), QStringLiteral("1")}});
    // The approval is looked for after the panel has been closed and opened again.
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    app.settle(500);
    ASSERT_TRUE(app.tap(QStringLiteral("Profile")));
    EXPECT_TRUE(app.waitForControl(QStringLiteral("KYC status Approved")));
}
