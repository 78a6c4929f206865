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

bool mayOpenOutside(const QUrl &url)
{
    // UPI and the payment apps a UPI order hands over to; the share sheet's
    // Telegram and e-mail links and the store's page, which the app writes.
    static const QStringList schemes{QStringLiteral("upi"), QStringLiteral("intent"), QStringLiteral("phonepe"),
        QStringLiteral("paytmmp"), QStringLiteral("tez"), QStringLiteral("tg"), QStringLiteral("mailto"),
        QStringLiteral("market")};
    return isWebAddress(url) || (url.isValid() && schemes.contains(url.scheme()));
}

bool Device::openLink(const QUrl &url)
{
    if (!mayOpenOutside(url)) {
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
