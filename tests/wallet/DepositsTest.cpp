/*
 * Checks the rupee-to-dollar conversion and QR drawing directly, then the claim screen
 * Morvessa_AddCashManager and the order screen Crypto against AccountRig's scripted server. Where
 * a screen shows dollars, they come from the rate stored under getdollar, so the test stores it
 * before building the screen. The USDT screen fetches its address and QR picture without being
 * asked, so those replies are queued first as well. Claims and orders run asynchronously: a test
 * waits for a flag, a toast or a post count before it reads the outcome or sends again.
 */
#include "AccountRig.h"
#include "Crypto.h"
#include "Dollars.h"
#include "Morvessa_AddCashManager.h"
#include "PictureBound.h"
#include "QRCodeHelper.h"
#include "TestPictures.h"

#include <QSignalSpy>

#include "Texts.h"

#include <gtest/gtest.h>

namespace {

QImage screenshot()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    return picture;
}

// The USDT desk's details at the stored rate of 83: the address TFAKE123 and a
// QR code at qr.png on the same server, whose picture each test serves.
void serveUsdtDetails(AccountRig &rig)
{
    rig.config->setText("getdollar", QStringLiteral("83"));
    // The file name is appended straight to the base address, which therefore has to end in a
    // slash.
    rig.server.reply(QStringLiteral("api/Plan/get_usdt_qr"),
        "{\"code\":200,\"qr_image\":\"" + rig.server.base().toString().toUtf8()
            + "qr.png\",\"usdt_address\":\"TFAKE123\",\"upi_id\":\"\"}");
}

} // namespace

TEST(Deposits, RupeesBecomeDollarsAtTheStoredRate)
{
    struct Case
    {
        const char *rupees, *rate, *plain, *header;
    };
    // 500 / 83 is 6.024096385…, but plain gives 6.0240965, the short form of the nearest
    // single-precision value, so a change to double would alter these strings. The header form
    // keeps two decimals and pads the whole part to two digits: 2.94 becomes 02.94, while 1250.00
    // needs no padding.
    for (const Case &c : {Case{"500", "83", "6.0240965", "06.02"}, Case{"500", "40", "12.5", "12.50"},
             Case{"250", "85.00", "2.9411764", "02.94"}, Case{"100000", "80", "1250", "1250.00"}}) {
        const auto dollars = dollars::fromRupees(QLatin1String(c.rupees), QLatin1String(c.rate));
        ASSERT_TRUE(dollars) << c.rupees;
        EXPECT_EQ(dollars::plain(*dollars), QLatin1String(c.plain));
        EXPECT_EQ(dollars::twoDecimals(*dollars), QLatin1String(c.header));
    }
    // A rate that is empty, zero, negative or not wholly a number gives no result; zero would
    // otherwise be a divisor. The comma in 8,3 is not taken as a decimal point.
    for (const char *rate : {"", "0", "-3", "abc", "8,3"})
        EXPECT_FALSE(dollars::fromRupees(QStringLiteral("500"), QLatin1String(rate))) << rate;
    EXPECT_FALSE(dollars::fromRupees(QStringLiteral("5e"), QStringLiteral("83")));
}

// Matrix row 0 lies along the picture's bottom edge, 20 pixels per module.
TEST(Deposits, QrPictureDrawsEveryModuleBottomUp)
{
    const QRCodeHelper::Matrix matrix = QRCodeHelper::encode(QStringLiteral("HELLO"));
    ASSERT_EQ(matrix.size(), 29); // version 1 with its quiet zone
    const QImage picture = QRCodeHelper::GetQRCodeAsTexture2D(matrix, 20);
    ASSERT_EQ(picture.size(), QSize(580, 580));
    int dark = 0;
    for (int row = 0; row < 29; ++row) {
        for (int column = 0; column < 29; ++column) {
            // Samples the bottom right pixel of a module 20 pixels a side: row 0 is read at y =
            // 579 and row 28 at y = 19. Reading at the module's edge catches squares drawn a pixel
            // short.
            const QRgb pixel = picture.pixel(column * 20 + 19, 579 - row * 20);
            ASSERT_EQ(pixel == qRgb(0, 0, 0), matrix[row][column]) << row << "," << column;
            dark += matrix[row][column];
        }
    }
    // Two blank results would agree at each module, so a minimum of dark ones shows that a code
    // was really drawn.
    EXPECT_GT(dark, 100);
    EXPECT_FALSE(matrix[3][10]); // the quiet zone
    EXPECT_TRUE(matrix[4][4]);   // a finder corner
}

// A refusal keeps the screen and what was typed; only a claim taken thanks
// the player and closes it. The claim's fields go in their fixed order.
TEST(Deposits, ARefusedClaimKeepsTheScreenAndATakenOneCloses)
{
    AccountRig rig;
    rig.server.reply(QStringLiteral("api/Plan/addcash"), R"({"code":406,"message":"Please enter the UTR"})");
    // This reply has no code field and still counts as taken.
    rig.server.reply(QStringLiteral("api/Plan/addcash"), R"({"message":"Request submitted","Utr":"U1"})");
    Morvessa_AddCashManager screen(*rig.services, DepositVariant::inr(), 500);
    QSignalSpy closed(&screen, &Morvessa_AddCashManager::closeRequested);
    EXPECT_EQ(screen.title(), QStringLiteral("Please pay 500"));
    // The first claim goes out with no UTR; the refusal is the server's, not a check in the
    // screen.
    screen.addcashbutton();
    ASSERT_TRUE(rig.waitFor([&] { return rig.toasts.text() == QLatin1String("Please enter the UTR"); }));
    screen.setUtr(QStringLiteral("U1"));
    EXPECT_EQ(closed.count(), 0);

    screen.addcashbutton();
    ASSERT_TRUE(rig.waitFor([&] { return closed.count() == 1; }));
    EXPECT_EQ(rig.toasts.text(),
        QStringLiteral("Request submitted, Thank you for the purchase, our team will shortly "
                       "add your amount into your wallet."));
    EXPECT_EQ(screen.utr(), QString());
    const auto posts = rig.server.posts(QStringLiteral("api/Plan/addcash"));
    EXPECT_EQ(ScriptedOperator::names(posts[1]), QStringLiteral("utr,user_id,price,ss_image,token,type"));
    EXPECT_EQ(ScriptedOperator::value(posts[0], QStringLiteral("utr")), QString());
    EXPECT_EQ(ScriptedOperator::value(posts[1], QStringLiteral("price")), QStringLiteral("500"));
    EXPECT_EQ(ScriptedOperator::value(posts[1], QStringLiteral("type")), QStringLiteral("INR"));
}

// A screenshot goes with the preview that shows it: a screen opened again
// sends none, and the older screen sends no type.
TEST(Deposits, AClearedPreviewSendsNoEarlierScreenshot)
{
    AccountRig rig;
    rig.device.nextPicture = screenshot();
    rig.server.reply(QStringLiteral("api/Plan/addcash"), R"({"code":406,"message":"Pending review"})");
    Morvessa_AddCashManager screen(*rig.services, DepositVariant::usdt(), 500);
    screen.pickScreenshot();
    ASSERT_TRUE(rig.waitFor([&] { return screen.screenshotShown(); }));
    screen.addcashbutton();
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/Plan/addcash"), 1));
    // A claim goes once at a time: each is answered before the next.
    ASSERT_TRUE(rig.waitFor([&] { return !screen.busy(); }));
    // enable stands for opening the screen again. The ss_image field is still sent afterwards, but
    // with no value.
    screen.enable();
    EXPECT_FALSE(screen.screenshotShown());
    screen.addcashbutton();
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/Plan/addcash"), 2));
    const auto posts = rig.server.posts(QStringLiteral("api/Plan/addcash"));
    EXPECT_EQ(ScriptedOperator::value(posts[0], QStringLiteral("ss_image")), Pictures::base64Png(screenshot()));
    EXPECT_EQ(ScriptedOperator::value(posts[1], QStringLiteral("ss_image")), QString());
    EXPECT_EQ(ScriptedOperator::value(posts[1], QStringLiteral("type")), QStringLiteral("USDT"));
    // The price stays the 500 rupees given to the constructor, although the USDT title shows
    // dollars.
    EXPECT_EQ(ScriptedOperator::value(posts[1], QStringLiteral("price")), QStringLiteral("500"));

    ASSERT_TRUE(rig.waitFor([&] { return !screen.busy(); }));
    Morvessa_AddCashManager older(*rig.services, DepositVariant::older(), 300);
    older.addcashbutton();
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/Plan/addcash"), 3));
    // Both screens share the rig's server, whose posts are counted together, so the older screen's
    // claim has index 2.
    EXPECT_EQ(ScriptedOperator::names(rig.server.posts(QStringLiteral("api/Plan/addcash"))[2]),
        QStringLiteral("utr,user_id,price,ss_image,token"));
    EXPECT_EQ(older.title(), QString());
}

TEST(Deposits, DetailsHeaderCopyAndHistory)
{
    AccountRig rig;
    serveUsdtDetails(rig);
    rig.server.file(QStringLiteral("qr.png"), pngBytes(screenshot()));
    rig.server.reply(QStringLiteral("api/User/purchase_history"), R"({"code":200,"purchase_history":[
        {"utr":"A1","price":"500","added_date":"2024-03-05 14:07:09","status":"1"},
        {"utr":"A2","price":"200","added_date":"bad date","status":"3"}]})");
    Morvessa_AddCashManager screen(*rig.services, DepositVariant::usdt(), 500);
    EXPECT_EQ(screen.title(), QStringLiteral("Please Pay 06.02"));
    ASSERT_TRUE(rig.waitFor([&] { return screen.qrShown(); }));
    EXPECT_EQ(screen.address(), QStringLiteral("TFAKE123"));
    screen.CopyToClipboard();
    EXPECT_EQ(rig.device.calls.last(), QStringLiteral("copy:TFAKE123"));
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Address Copied"));

    // History is opened twice: two rows at the end, not four, show that a second fetch replaces
    // the first one's rows.
    for (int i = 0; i < 2; ++i) {
        screen.purchaehistorybutton();
        ASSERT_TRUE(rig.waitFor([&] { return screen.historyShown(); }));
        ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/User/purchase_history"), i + 1));
        AccountRig::settle();
        screen.closeHistory();
    }
    QStringList rows;
    for (const lists::Row &row : screen.history()->rows()->rows())
        rows << row.cells.join(QLatin1Char('|'));
    // The first cell is a running number. Status 3 gives an empty state, and dates pass through
    // unchanged, so even text that is no date is shown as it came.
    EXPECT_EQ(rows, texts({"1|A1|500|2024-03-05 14:07:09|Successfull", "2|A2|200|bad date|"}));
    // The deposit desk's history carries the user id alone; the header is sent.
    const auto form = rig.server.posts(QStringLiteral("api/User/purchase_history"))[0];
    ASSERT_EQ(form.size(), 1);
    EXPECT_EQ(form[0].first, QStringLiteral("user_id"));
    EXPECT_EQ(form[0].second, rig.config->GetId());
}

// A pay QR code of more pixels than any screen shows is read scaled down and
// still reads as its address; one past the bound is not shown at all.
TEST(Deposits, AQrCodeOfManyPixelsIsShownScaledAndStillReads)
{
    AccountRig rig;
    serveUsdtDetails(rig);
    // The smallest QR code has 21 modules a side, 29 with its quiet zone, so at 100 pixels each
    // the picture is at least 2900 pixels wide.
    const QImage large = QRCodeHelper::GetQRCodeAsTexture2D(QRCodeHelper::encode(QStringLiteral("TFAKE123")), 100);
    // If the bound were raised above this picture, no scaling would be needed and the test would
    // prove nothing. The product is taken in 64 bits so that it cannot overflow.
    ASSERT_GT(qint64(large.width()) * large.height(), picturebound::ShownPixels);
    rig.server.file(QStringLiteral("qr.png"), pngBytes(large));
    {
        // The inner scope ends this screen before the second one starts, which keeps its picture
        // out of the wallet check at the end.
        Morvessa_AddCashManager screen(*rig.services, DepositVariant::usdt(), 500);
        ASSERT_TRUE(rig.waitFor([&] { return screen.qrShown(); }));
        const QImage shown = rig.pictures->picture(screen.qrSource().mid(QStringLiteral("image://pictures/").size()));
        EXPECT_LE(qint64(shown.width()) * shown.height(), picturebound::ShownPixels);
        EXPECT_GT(shown.width(), 1000);
        EXPECT_EQ(shown.width(), shown.height());
        EXPECT_EQ(barcodeText(shown), QStringLiteral("QR-Code:TFAKE123"));
    }

    rig.server.file(QStringLiteral("qr.png"), flatPng(5600, Qt::black));
    Morvessa_AddCashManager screen(*rig.services, DepositVariant::usdt(), 500);
    // qrShown cannot be waited for, since it is to stay false. The address shows that the details
    // have arrived, and settling gives the picture time to come and be turned down.
    ASSERT_TRUE(rig.waitFor([&] { return !screen.address().isEmpty(); }));
    AccountRig::settle();
    EXPECT_FALSE(screen.qrShown());
    EXPECT_TRUE(rig.pictures->wallet.isEmpty());
}

// The busy ring lasts exactly as long as the order; a refusal shows its
// message and no code, and no rate orders nothing.
TEST(Deposits, CryptoOrdersTheDollarsShownAndDrawsTheAddress)
{
    AccountRig rig;
    rig.config->setText("getdollar", QStringLiteral("83"));
    const QString path = QStringLiteral("api/Plan/Place_Order_NowPayment");
    // Three orders in turn: refused, cut off and accepted. Loading has to end after each, even
    // when no proper answer comes.
    rig.server.reply(path, R"({"code":406,"message":"Order limit reached"})");
    rig.server.cut(path);
    rig.server.reply(path, R"({"code":200,"pay_address":"TFAKEADDR","pay_amount":5.88,"coin_type":"usdttrc20"})");
    Crypto screen(*rig.services, QStringLiteral("500"));
    EXPECT_EQ(screen.dollarConversion(), QStringLiteral("6.0240965"));
    screen.OnRedeem();
    EXPECT_TRUE(screen.loading());
    ASSERT_TRUE(rig.waitFor([&] { return !screen.loading(); }));
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Order limit reached"));
    EXPECT_FALSE(screen.qrShown());
    screen.OnRedeem();
    ASSERT_TRUE(rig.waitForPosts(path, 2));
    ASSERT_TRUE(rig.waitFor([&] { return !screen.loading(); }));

    // Typing dollars replaces the converted value sent as amount but leaves coin at the 500 rupees
    // given at the start.
    screen.setDollarConversion(QStringLiteral("7"));
    screen.OnRedeem();
    ASSERT_TRUE(rig.waitFor([&] { return screen.qrShown(); }));
    EXPECT_FALSE(screen.loading());
    EXPECT_EQ(screen.paynowtext(), QStringLiteral("Pay now 5.88 usdttrc20"));
    screen.copytext();
    EXPECT_EQ(rig.device.calls.last(), QStringLiteral("copy:TFAKEADDR"));
    const auto posts = rig.server.posts(path);
    EXPECT_EQ(ScriptedOperator::names(posts[0]), QStringLiteral("user_id,token,amount,coin"));
    EXPECT_EQ(ScriptedOperator::value(posts[0], QStringLiteral("amount")), QStringLiteral("6.0240965"));
    EXPECT_EQ(ScriptedOperator::value(posts[2], QStringLiteral("amount")), QStringLiteral("7"));
    EXPECT_EQ(ScriptedOperator::value(posts[2], QStringLiteral("coin")), QStringLiteral("500"));

    screen.enable();
    EXPECT_FALSE(screen.qrShown());
    screen.setAmounttext(QStringLiteral("1000"));
    EXPECT_EQ(screen.dollarConversion(), QStringLiteral("12.048193"));
    // The stored rate is read again at this conversion, so a change applies without a new screen.
    // At 0 there are no dollars, and OnRedeem then posts nothing: the count stays at three.
    rig.config->setText("getdollar", QStringLiteral("0"));
    screen.setAmounttext(QStringLiteral("500"));
    EXPECT_EQ(screen.dollarConversion(), QString());
    screen.OnRedeem();
    AccountRig::settle();
    EXPECT_EQ(rig.server.posts(path).size(), 3);
}
