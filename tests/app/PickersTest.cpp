#include "AccountRig.h"
#include "ProfilePanel.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

namespace {

QImage square(QColor colour)
{
    QImage picture(8, 8, QImage::Format_RGBA8888);
    picture.fill(colour);
    return picture;
}

struct Screenshots : ScreenshotReceiver
{
    QStringList got;
    void manualScreenshot(const QImage &, const QString &base64) override { got << QStringLiteral("manual:") + base64; }
    void providerScreenshot(const QImage &, const QString &base64) override
    {
        got << QStringLiteral("provider:") + base64;
    }
};

} // namespace

// Each key reaches its receiver; the profile and screenshot keys also toast;
// a key outside the table only changes the last picture; a cancel nothing.
TEST(GalleryPicker, RoutesByExactKey)
{
    AccountRig rig;
    rig.server.reply(QStringLiteral("api/User/profile"), AccountRig::profileReply(QStringLiteral("10")));
    ProfilePanel panel(*rig.services, *rig.profiles);
    ASSERT_TRUE(AccountRig::waitFor([&] { return panel.total() == QLatin1String("10"); }));
    GalleryPicker &gallery = *panel.gallery();
    Screenshots wallet;
    wallet.routeInto(gallery);
    const QImage red = square(Qt::red);
    const QString redText = Pictures::base64Png(red);
    auto pick = [&](const char *key, const QImage &picture) {
        rig.device.nextPicture = picture;
        gallery.LoadImage(QLatin1String(key));
        AccountRig::settle();
    };

    pick("pan", red);
    EXPECT_EQ(panel.kyc()->base64forimgpan, redText);
    EXPECT_TRUE(panel.hasPicture(QStringLiteral("pan")));
    EXPECT_TRUE(panel.kyc()->base64forimgadhar.isEmpty());
    pick("passbook", red);
    EXPECT_EQ(panel.bank()->base64forimgpassbook, redText);
    pick("manual", red);
    EXPECT_EQ(wallet.got, QStringList{QStringLiteral("manual:") + redText});
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Screen Shot Uploaded Successfully"));
    pick("profile", red);
    EXPECT_EQ(panel.profile()->base64forimg, redText);
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Profile Uploaded Successfully"));

    const QImage blue = square(Qt::blue);
    pick("PAN", blue);
    EXPECT_EQ(gallery.img_url, Pictures::base64Png(blue));
    EXPECT_EQ(panel.kyc()->base64forimgpan, redText);
    pick("pan", QImage());
    EXPECT_EQ(panel.kyc()->base64forimgpan, redText);
    EXPECT_EQ(gallery.img_url, Pictures::base64Png(blue));

    rig.device.grantPermissions = false;
    rig.device.calls.clear();
    gallery.LoadImage(QStringLiteral("pan"));
    EXPECT_FALSE(rig.device.calls.contains(QStringLiteral("pick")));
}

// One tile per avatar name at once; cached pictures are there at once, the
// others join as they arrive. Confirm without a choice does nothing; with one
// it hands the picture to the profile form and closes a moment later.
TEST(AvatarSelect, TilesChoiceAndConfirm)
{
    AccountRig rig;
    rig.server.reply(QStringLiteral("api/User/profile"), AccountRig::profileReply(QStringLiteral("10")));
    rig.pictures->avatarname = {QStringLiteral("a1.png"), QStringLiteral("a2.png"), QStringLiteral("a3.png")};
    rig.pictures->SaveImageToCustomFolder(square(Qt::green), QStringLiteral("a1.png"));
    rig.server.file(QStringLiteral("data/post/a2.png"), pngBytes(square(Qt::yellow)));
    rig.server.file(QStringLiteral("data/post/a3.png"), pngBytes(square(Qt::cyan)));
    ProfilePanel panel(*rig.services, *rig.profiles);
    AvatarSelect &picker = *panel.avatars();
    EXPECT_EQ(picker.names().size(), 3);
    EXPECT_TRUE(picker.hasPicture(QStringLiteral("a1.png")));
    EXPECT_FALSE(picker.hasPicture(QStringLiteral("a2.png")));
    ASSERT_TRUE(AccountRig::waitFor([&] { return panel.total() == QLatin1String("10"); }));
    ASSERT_TRUE(AccountRig::waitFor([&] { return picker.hasPicture(QStringLiteral("a3.png")); }));
    EXPECT_TRUE(rig.pictures->LoadSpriteFromCustomResources(QStringLiteral("a3.png")).width() == 8);

    const QString before = panel.profile()->base64forimg;
    rig.toasts.hide();
    picker.confirm();
    EXPECT_EQ(panel.profile()->base64forimg, before);
    EXPECT_FALSE(rig.toasts.shown());

    panel.setPage(QStringLiteral("avatars"));
    picker.avataringname(QStringLiteral("a1.png"));
    picker.avataringname(QStringLiteral("a3.png"));
    EXPECT_EQ(picker.avatarnametochange(), QStringLiteral("a3.png"));
    picker.confirm();
    EXPECT_EQ(panel.profile()->base64forimg, Pictures::base64Png(square(Qt::cyan)));
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Avatar Uploaded Successfully"));
    rig.clock.advance(199);
    EXPECT_EQ(panel.page(), QStringLiteral("avatars"));
    rig.clock.advance(1);
    EXPECT_EQ(panel.page(), QStringLiteral("edit"));
}
