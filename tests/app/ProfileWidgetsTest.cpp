#include "ProfileWidgets.h"
#include "AccountRig.h"

#include <QBuffer>

#include <gtest/gtest.h>

TEST(ProfileDetails, BannerIndexWrapsAndClonesOnce)
{
    AccountRig rig;
    ProfileDetails widget(*rig.services);
    struct Case
    {
        int max, count, next;
    };
    for (const Case c : {Case{3, 2, 0}, Case{0, 0, 0}, Case{3, 0, 1}, Case{1, 0, 0}, Case{2, 5, 5}}) {
        widget.MaxCount = c.max;
        widget.Count = c.count;
        widget.IncreaseIndex();
        EXPECT_EQ(widget.Count, c.next) << c.max << " " << c.count;
    }
    widget.ProfileAPI.app_banner.resize(3);
    widget.OnClone();
    EXPECT_EQ(widget.MaxCount, 3);
    widget.ProfileAPI.app_banner.resize(5);
    widget.OnClone();
    EXPECT_EQ(widget.MaxCount, 3);

    // Five seconds after a banner is shown the index moves on; a banner that
    // is not there shows nothing and schedules nothing.
    ProfileDetails empty(*rig.services);
    empty.OnOffBanner(0);
    EXPECT_EQ(empty.banner(), -1);
    EXPECT_EQ(rig.clock.pending(), 0);
    widget.Count = 0;
    widget.OnOffBanner(0);
    rig.clock.advance(4999);
    EXPECT_EQ(widget.Count, 0);
    rig.clock.advance(1);
    EXPECT_EQ(widget.Count, 1);
}

// A seat download shows nothing while downloaded pictures are switched off.
TEST(ProfileDetails, SeatPicturesFollowTheFlag)
{
    AccountRig rig;
    QImage picture(4, 4, QImage::Format_RGBA8888);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    rig.server.file(QStringLiteral("data/post/seat.png"), png);
    ProfileDetails widget(*rig.services);
    int shown = 0;
    widget.IsProfileImage = false;
    widget.DownloadImage(QStringLiteral("seat.png"), [&](const QImage &) { ++shown; });
    AccountRig::settle();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(widget.sSprite.isNull());
    widget.IsProfileImage = true;
    widget.DownloadImage(QStringLiteral("seat.png"), [&](const QImage &) { ++shown; });
    ASSERT_TRUE(AccountRig::waitFor([&] { return shown == 1; }));
    EXPECT_EQ(widget.sSprite.size(), QSize(4, 4));
}

// The header shortens a readable balance, shows any other text unchanged, and
// its sound switch is on (muted) exactly when sound is not "on".
TEST(ProfileDetailsManager, FillsFromTheStore)
{
    struct Case
    {
        const char *wallet, *shown, *sound;
        bool muted;
    };
    for (const Case c :
        {Case{"12345", "12.3k", "on", false}, Case{"999", "999", "", true}, Case{"abc", "abc", "off", true}}) {
        AccountRig rig;
        rig.config->setText("name", QStringLiteral("Asha"));
        rig.config->setText("wallet", QLatin1String(c.wallet));
        rig.config->setText("sound", QLatin1String(c.sound));
        ProfileDetailsManager header(*rig.services);
        EXPECT_EQ(header.username(), QStringLiteral("Asha"));
        EXPECT_EQ(header.userID(), QStringLiteral("ID: 7"));
        EXPECT_EQ(header.userCoins(), QLatin1String(c.shown));
        EXPECT_EQ(header.toggle(), c.muted) << c.sound;
    }
}
