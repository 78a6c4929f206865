#include "Device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcDevice, "cardroom.device")

bool isWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

namespace {

// UPI and the payment apps that a UPI order hands over to.
bool isPayment(const QUrl &url)
{
    static const QStringList schemes{
        QStringLiteral("upi"), QStringLiteral("phonepe"), QStringLiteral("paytmmp"), QStringLiteral("tez")};
    return url.isValid() && schemes.contains(url.scheme());
}

// An intent link stands for the link before its last '#', under the scheme
// that its "scheme=" entry names if it has one: "intent://pay?pa=x#Intent;
// scheme=upi;end" stands for "upi://pay?pa=x", "intent:file:///x" for
// "file:///x". Only a web address or a payment may stand there, and every
// scheme an entry names must be one of theirs, as it stands: a name spelled
// with spaces or escapes is refused.
bool isPaymentIntent(const QUrl &url)
{
    static const QStringList targets{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("upi"),
        QStringLiteral("phonepe"), QStringLiteral("paytmmp"), QStringLiteral("tez")};
    const QString text = QString::fromUtf8(url.toEncoded()).mid(qsizetype(sizeof("intent:") - 1));
    const qsizetype hash = text.lastIndexOf(u'#');
    QString target = text.left(hash < 0 ? text.size() : hash);
    const QString extras = hash < 0 ? QString() : text.mid(hash + 1);
    if (extras.startsWith(QLatin1String("Intent;"), Qt::CaseInsensitive)) {
        QString scheme;
        for (const QString &entry : extras.split(u';')) {
            if (entry.section(u'=', 0, 0).compare(QLatin1String("scheme"), Qt::CaseInsensitive) != 0)
                continue;
            scheme = entry.section(u'=', 1);
            if (!targets.contains(scheme, Qt::CaseInsensitive))
                return false;
        }
        if (!scheme.isEmpty())
            target.prepend(scheme + u':');
    }
    const QUrl standsFor(target, QUrl::StrictMode);
    return isWebAddress(standsFor) || isPayment(standsFor);
}

} // namespace

bool mayOpenFromReply(const QUrl &url)
{
    if (url.isValid() && url.scheme() == QLatin1String("intent"))
        return isPaymentIntent(url);
    return isWebAddress(url) || isPayment(url);
}

bool mayOpenOwnLink(const QUrl &url)
{
    static const QStringList schemes{QStringLiteral("tg"), QStringLiteral("mailto"), QStringLiteral("market")};
    return isWebAddress(url) || (url.isValid() && schemes.contains(url.scheme()));
}

bool Device::openReplyLink(const QUrl &url)
{
    return launchIf(url, mayOpenFromReply(url));
}

bool Device::openOwnLink(const QUrl &url)
{
    return launchIf(url, mayOpenOwnLink(url));
}

bool Device::launchIf(const QUrl &url, bool allowed)
{
    if (!allowed) {
        qCDebug(lcDevice).noquote() << "a link was refused:"
                                    << (url.scheme().isEmpty() ? QStringLiteral("no scheme") : url.scheme());
        return false;
    }
    launch(url);
    return true;
}

void DesktopDevice::share(const QString &text)
{
    // A desktop has no share sheet: the text goes to the clipboard instead.
    copyText(text);
}

void DesktopDevice::launch(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        qCInfo(lcDevice) << "no handler for" << url.scheme() << "links";
}

void DesktopDevice::copyText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void DesktopDevice::pickPicture(QObject *context, Picked done)
{
    if (!m_dialogShown)
        m_dialogShown = !m_dialogLoads || m_dialogLoads();
    if (!*m_dialogShown) {
        qCWarning(lcDevice) << "no file dialog can be shown here: no picture";
        // Answers later, as the dialog would, and only while the asker lives.
        QTimer::singleShot(0, context, [done = std::move(done)] { done(QImage()); });
        return;
    }
    m_pickContext = context;
    m_pickDone = std::move(done);
    emit pickRequested();
}

void DesktopDevice::picked(const QUrl &file)
{
    Picked done = std::exchange(m_pickDone, nullptr);
    if (!done || !m_pickContext)
        return;
    done(file.isLocalFile() ? QImage(file.toLocalFile()) : QImage());
}

void DesktopDevice::notify(const QString &title, const QString &text)
{
    emit notified(title, text);
}

// A desktop shows it only while the app runs.
void DesktopDevice::scheduleNotification(int number, int delayMs, const QString &title, const QString &text)
{
    cancelNotification(number);
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, number, title, text] {
        cancelNotification(number);
        notify(title, text);
    });
    m_pending.insert(number, timer);
    timer->start(delayMs);
}

void DesktopDevice::cancelNotification(int number)
{
    if (QTimer *timer = m_pending.take(number))
        timer->deleteLater();
}

void DesktopDevice::setOrientation(Orientation orientation)
{
    emit orientationRequested(orientation == Orientation::Portrait);
}

void RecordingDevice::pickPicture(QObject *context, Picked done)
{
    calls << QStringLiteral("pick");
    QPointer<QObject> guard(context);
    // Answers later, as a real picker does.
    QTimer::singleShot(0, this, [guard, done = std::move(done), picture = nextPicture] {
        if (guard)
            done(picture);
    });
}

bool RecordingDevice::requestPermission(const QString &permission)
{
    calls << QStringLiteral("permission:") + permission;
    return grantPermissions;
}

void RecordingDevice::notify(const QString &title, const QString &text)
{
    calls << QStringLiteral("notify:") + title + QLatin1Char('|') + text;
}

void RecordingDevice::scheduleNotification(int number, int delayMs, const QString &title, const QString &text)
{
    calls << QStringLiteral("schedule:%1|%2|").arg(number).arg(delayMs) + title + QLatin1Char('|') + text;
}

void RecordingDevice::setOrientation(Orientation orientation)
{
    calls << (orientation == Orientation::Portrait ? QStringLiteral("portrait") : QStringLiteral("landscape"));
}
