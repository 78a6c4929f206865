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

TEST(DesktopLinks, OnlyWebAndPaymentLinksReachTheSystemsOpener)
{
    const QStringList opens{QStringLiteral("https://pay.example/o/1"), QStringLiteral("http://127.0.0.1:8080/pay"),
        QStringLiteral("http://localhost/pay"), QStringLiteral("upi://pay?pa=shop@bank&am=500"),
        QStringLiteral("intent://pay?pa=shop@bank#Intent;scheme=upi;end"), QStringLiteral("phonepe://pay?pa=shop@bank"),
        QStringLiteral("paytmmp://pay?pa=shop@bank"), QStringLiteral("tez://upi/pay?pa=shop@bank"),
        QStringLiteral("tg://msg?text=hi"), QStringLiteral("mailto:?subject=hi"),
        QStringLiteral("market://details?id=Cardroom")};
    const QStringList refused{QStringLiteral("file:///etc/passwd"), QStringLiteral("file:///tmp/x.desktop"),
        QStringLiteral("data:text/html;base64,PHNjcmlwdD4="), QStringLiteral("javascript:alert(1)"),
        QStringLiteral("/usr/bin/xterm"), QStringLiteral("x.desktop"), QStringLiteral("http://pay.example/o/1"),
        QStringLiteral("http://10.0.0.8/o/1"), QStringLiteral("https:///etc/passwd"),
        QStringLiteral("smb://host/share")};
    const QStringList schemes{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("upi"),
        QStringLiteral("intent"), QStringLiteral("phonepe"), QStringLiteral("paytmmp"), QStringLiteral("tez"),
        QStringLiteral("tg"), QStringLiteral("mailto"), QStringLiteral("market"), QStringLiteral("file"),
        QStringLiteral("data"), QStringLiteral("javascript"), QStringLiteral("smb"), QString()};
    Handler handler;
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &handler, "open");
    DesktopDevice device;
    for (const QString &link : opens)
        EXPECT_TRUE(device.openLink(QUrl(link))) << qPrintable(link);
    for (const QString &link : refused)
        EXPECT_FALSE(device.openLink(QUrl(link))) << qPrintable(link);
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(handler.links, opens);
}

#include "LinkOpenerTest.moc"
