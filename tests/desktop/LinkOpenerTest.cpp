// The desktop device opens links through Qt's own opener, which runs the
// system's handler for a link's scheme: only links the app may open outside
// itself get there. Here every scheme tried has a handler of the test's own,
// so that nothing reaches the real system either way.
#include "Device.h"

#include <QDesktopServices>

#include <gtest/gtest.h>

namespace {

class Handler : public QObject
{
    Q_OBJECT
public:
    QStringList links;

public slots:
    void open(const QUrl &url) { links << url.toString(); }
};

} // namespace

// A link from a reply opens only as a web page or a payment; mail, chat and
// store links are the app's own, and a file opens from neither, however an
// intent link or the scheme's spelling dresses it up.
TEST(DesktopLinks, WhereALinkComesFromDecidesWhetherItReachesTheSystemsOpener)
{
    struct Case
    {
        const char *link;
        bool fromReply, own;
    };
    const Case cases[] = {
        {"https://pay.example/o/1", true, true},
        {"http://127.0.0.1:8080/pay", true, true},
        {"http://localhost/pay", true, true},
        {"upi://pay?pa=shop@bank&am=500", true, false},
        {"intent://pay?pa=shop@bank#Intent;scheme=upi;end", true, false},
        {"intent://pay?pa=shop@bank&am=500#Intent;scheme=upi;package=com.phonepe.app;end", true, false},
        {"intent:upi://pay?pa=shop@bank", true, false},
        {"phonepe://pay?pa=shop@bank", true, false},
        {"paytmmp://pay?pa=shop@bank", true, false},
        {"tez://upi/pay?pa=shop@bank", true, false},
        {"tg://msg?text=hi", false, true},
        {"mailto:?subject=hi", false, true},
        {"market://details?id=Cardroom", false, true},
        {"mailto:a@evil.example?attach=/root/.ssh/id_rsa&subject=x", false, true},
        {"mailto:x@y?attach=file:///etc/shadow", false, true},
        {"MAILTO:x@y?attach=/etc/shadow", false, true},
        {"file:///etc/passwd", false, false},
        {"file:///tmp/x.desktop", false, false},
        {"data:text/html;base64,PHNjcmlwdD4=", false, false},
        {"javascript:alert(1)", false, false},
        {"/usr/bin/xterm", false, false},
        {"x.desktop", false, false},
        {"http://pay.example/o/1", false, false},
        {"http://10.0.0.8/o/1", false, false},
        {"https:///etc/passwd", false, false},
        {"smb://host/share", false, false},
        {"ma%69lto:x@y?attach=/etc/shadow", false, false},
        {"intent:file:///etc/passwd", false, false},
        {"Intent:file:///etc/passwd", false, false},
        {"intent:%66ile:///etc/passwd", false, false},
        {"intent:mailto:a@evil.example?attach=/root/.ssh/id_rsa", false, false},
        {"intent:tg://msg?text=hi", false, false},
        {"intent://etc/passwd#Intent;scheme=file;end", false, false},
        {"intent://etc/passwd#Intent;scheme=FILE;end", false, false},
        {"intent://etc/passwd#Intent;scheme=fi%6Ce;end", false, false},
        {"intent://etc/passwd#Intent;scheme=%20file;end", false, false},
        {"intent://pay#Intent;scheme=upi;SEL;scheme=file;end", false, false},
        {"intent://etc/passwd#intent;scheme=file;end", false, false},
        {"intent://details?id=x#Intent;scheme=market;end", false, false},
        {"intent:intent:file:///etc/passwd", false, false},
        {"intent:#Intent;component=com.example/.Main;end", false, false},
    };
    const QStringList schemes{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("upi"),
        QStringLiteral("intent"), QStringLiteral("phonepe"), QStringLiteral("paytmmp"), QStringLiteral("tez"),
        QStringLiteral("tg"), QStringLiteral("mailto"), QStringLiteral("market"), QStringLiteral("file"),
        QStringLiteral("data"), QStringLiteral("javascript"), QStringLiteral("smb"), QString()};
    Handler handler;
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &handler, "open");
    DesktopDevice device;
    QStringList opened;
    for (const Case &c : cases) {
        const QUrl url(QString::fromUtf8(c.link), QUrl::StrictMode);
        EXPECT_EQ(device.openReplyLink(url), c.fromReply) << "from a reply: " << c.link;
        EXPECT_EQ(device.openOwnLink(url), c.own) << "the app's own: " << c.link;
        for (const bool opens : {c.fromReply, c.own}) {
            if (opens)
                opened << url.toString();
        }
    }
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(handler.links, opened);
}

#include "LinkOpenerTest.moc"
