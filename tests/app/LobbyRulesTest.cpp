#include "AutoScrollView.h"
#include "DailyBonus.h"
#include "SetHomePageDetails.h"
#include "ShareApp.h"
#include "TicketRecords.h"

#include <gtest/gtest.h>

namespace {

WelcomBonusRoot bonusReply(int days, int collected, const char *today, int code = 200)
{
    WelcomBonusRoot reply;
    reply.code = code;
    reply.collected_days = collected;
    reply.today_collected = QLatin1String(today);
    for (int i = 0; i < days; ++i)
        reply.welcome_bonus.append({QString::number(i + 1), QString::number((i + 1) * 10), {}, {}, {}});
    return reply;
}

} // namespace

TEST(DailyBonusRules, TheCheckOpensOnlyWhenADayIsOpenAndTodayIsNotTaken)
{
    using bonus::Opening;
    const struct
    {
        int days, collected;
        const char *today;
        int code;
        Opening expected;
    } cases[] = {
        {7, 3, "0", 200, Opening::Open},
        {7, 3, "1", 200, Opening::Nothing},
        {7, 7, "0", 200, Opening::Hide},
        {7, 9, "0", 200, Opening::Hide},
        {0, 0, "0", 200, Opening::Hide},
        {7, 3, "0", 411, Opening::Nothing},
        {7, 3, "0", 500, Opening::Nothing},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bonus::automatic(bonusReply(c.days, c.collected, c.today, c.code)), c.expected)
            << c.days << " days, " << c.collected << " collected, today " << c.today << ", code " << c.code;
}

TEST(DailyBonusRules, EveryDayGetsATileAndTheCollectedOnesAreMarked)
{
    const QVariantList tiles = bonus::tiles(bonusReply(7, 3, "0"));
    ASSERT_EQ(tiles.size(), 7);
    for (int i = 0; i < 7; ++i) {
        const QVariantMap tile = tiles.at(i).toMap();
        EXPECT_EQ(tile.value(QStringLiteral("coin")).toString(), QString::number((i + 1) * 10));
        EXPECT_EQ(tile.value(QStringLiteral("collected")).toBool(), i < 3) << "day " << i + 1;
    }
}

TEST(TicketRules, RowsAreNumberedInReplyOrderWithLabelsAndDates)
{
    TicketRootObject reply;
    reply.tickets = {{{}, {}, QStringLiteral("late deposit"), {}, QStringLiteral("0"), QStringLiteral("2"), {},
                         QStringLiteral("2024-03-05 14:07:00"), {}, {}},
        {{}, {}, QStringLiteral("b"), {}, QStringLiteral("2"), QStringLiteral("1"), {},
            QStringLiteral("2024-03-05 00:30:00"), {}, {}},
        {{}, {}, QStringLiteral("c"), {}, QStringLiteral("7"), QStringLiteral(""), {}, {}, {}, {}}};
    const QVariantList rows = tickets::rows(reply);
    ASSERT_EQ(rows.size(), 3);
    const auto at = [&](int row, const char *key) { return rows.at(row).toMap().value(QLatin1String(key)).toString(); };
    EXPECT_EQ(at(0, "number"), QStringLiteral("1"));
    EXPECT_EQ(at(2, "number"), QStringLiteral("3"));
    EXPECT_EQ(at(0, "status"), QStringLiteral("Pending"));
    EXPECT_EQ(at(0, "category"), QStringLiteral("Deposit"));
    EXPECT_EQ(at(0, "date"), QStringLiteral("05-Mar-24\n02.07 PM"));
    EXPECT_EQ(at(1, "status"), QStringLiteral("Resolved"));
    EXPECT_EQ(at(1, "category"), QStringLiteral("Withdraw"));
    EXPECT_EQ(at(1, "date"), QStringLiteral("05-Mar-24\n12.30 AM"));
    // Codes outside the table keep the row's own text.
    EXPECT_EQ(at(2, "status"), QStringLiteral("-"));
    EXPECT_EQ(at(2, "category"), QStringLiteral("-"));
}

TEST(TicketRules, TheCategoryLabelChoosesTheNumberSent)
{
    EXPECT_EQ(tickets::categoryNumber(QStringLiteral("Withdraw")), 1);
    EXPECT_EQ(tickets::categoryNumber(QStringLiteral("Deposit")), 2);
    for (const char *label : {"Others", "withdraw", "", "Bonus"})
        EXPECT_EQ(tickets::categoryNumber(QLatin1String(label)), 3) << label;
}

TEST(ShareRules, TextsAndLinks)
{
    EXPECT_EQ(share::escape(QStringLiteral("a b+c&d=é\n")), QStringLiteral("a+b%2Bc%26d%3D%C3%A9%0A"));
    EXPECT_EQ(
        share::whatsApp(QStringLiteral("hi there")), QStringLiteral("https://api.whatsapp.com/send?text=hi+there"));
    EXPECT_EQ(share::telegramApp(QStringLiteral("hi")), QStringLiteral("tg://msg?text=hi"));
    EXPECT_EQ(share::telegramWeb(QStringLiteral("hi")), QStringLiteral("https://t.me/share/url?url=hi"));
    EXPECT_EQ(share::facebook(QStringLiteral("https://play.example/app"), QStringLiteral("hi")),
        QStringLiteral("https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fplay.example%2Fapp&quote=hi"));
    EXPECT_EQ(share::email(QStringLiteral("hi")), QStringLiteral("mailto:?subject=Check+out+this+app%21&body=hi"));
    EXPECT_EQ(share::invitation(QStringLiteral("Check out this awesome app!"), QStringLiteral("ABC123"),
                  QStringLiteral("https://site.example/")),
        QStringLiteral("Check out this awesome app! ABC123/nPlease download the game Via: https://site.example/"));
}

// With the default timing and one banner: slide to it, pause, slide to the
// copy, pause, jump back, pause, and slide to the copy again.
TEST(Carousel, SlidesPausesAndJumpsBackAfterTheCopy)
{
    ManualClock clock;
    AutoScrollView strip(clock);
    QList<QPair<double, int>> moves;
    QObject::connect(&strip, &AutoScrollView::moved, [&] { moves.append({strip.position(), strip.slideMs()}); });
    strip.start(1);
    strip.start(5); // starts once
    EXPECT_EQ(strip.totalChildren(), 2);
    clock.advance(11000);
    clock.advance(11000);
    clock.advance(1000);
    clock.advance(10999);
    const QList<QPair<double, int>> expected = {{0.0, 10000}, {1.0, 10000}, {0.0, 0}, {1.0, 10000}};
    EXPECT_EQ(moves, expected);

    AutoScrollView empty(clock);
    QObject::connect(&empty, &AutoScrollView::moved, [] { ADD_FAILURE() << "an empty strip moved"; });
    empty.start(0);
    clock.advance(60000);
}

TEST(SettingsTexts, TagsGoAndEachBlockEndsItsLine)
{
    const struct
    {
        const char *html;
        const char *text;
    } cases[] = {
        {"<p>Must be 18.</p><p>One account &amp; one person.</p>", "Must be 18.\nOne account & one person."},
        {"Line one<br>line two<BR/>end", "Line one\nline two\nend"},
        {"<h1>Title</h1><div>Body &#8211; <b>bold</b></div>", "Title\nBody - bold"},
        {"plain &lt;text&gt;", "plain <text>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SetHomePageDetails::CleanHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}
