#pragma once

#include "Scenes.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QTimer;

// What the app asks of the phone it runs on. Desktop builds use
// DesktopDevice; tests use RecordingDevice.
class Device : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    using Picked = std::function<void(const QImage &picture)>;

    Q_INVOKABLE virtual void share(const QString &text) = 0;
    // Hand a link to the system if it is one the app may open outside itself;
    // any other is refused, with a line in the log. Each returns whether the
    // link was handed on. Where the link comes from decides what may open: a
    // link taken from a server's reply (mayOpenFromReply), or one the app
    // writes itself, such as the share links and the store page
    // (mayOpenOwnLink).
    bool openReplyLink(const QUrl &url);
    bool openOwnLink(const QUrl &url);
    Q_INVOKABLE virtual void copyText(const QString &text) = 0;
    // Asks the player for a picture; done gets a null image when cancelled.
    virtual void pickPicture(QObject *context, Picked done) = 0;
    virtual bool requestPermission(const QString &permission) = 0;
    // Whether an app with this package id is on the phone; a desktop has none.
    virtual bool isInstalled(const QString &package) const
    {
        Q_UNUSED(package)
        return false;
    }
    virtual void notify(const QString &title, const QString &text) = 0;
    // A local notification due after delayMs unless cancelled first; a new one
    // under the same number replaces the one pending.
    virtual void scheduleNotification(int number, int delayMs, const QString &title, const QString &text) = 0;
    virtual void cancelNotification(int number) = 0;
    virtual void vibrate(int ms) = 0;
    virtual void keepAwake(bool on) = 0;
    virtual void setOrientation(Orientation orientation) = 0;

protected:
    // Opens a link that passed the check.
    virtual void launch(const QUrl &url) = 0;

private:
    bool launchIf(const QUrl &url, bool allowed);
};

// https anywhere, plain http to this machine only.
bool isWebAddress(const QUrl &url);
// A web address, a UPI payment link or a payment app's own link, or an
// intent link whose target is one of those. Never a mail, chat or store
// link, a file, inline data, script or bare path: a reply may name anything,
// the system's opener runs whatever a file link names, and a mail link hands
// on the files that it names as attachments.
bool mayOpenFromReply(const QUrl &url);
// A web address, the share sheet's Telegram and e-mail links, or the store's
// page: what the app writes itself.
bool mayOpenOwnLink(const QUrl &url);

// Desktop: links and the share sheet go to the system, pictures come from a
// file dialog that the window shows when asked. A window that cannot show
// one (its implementation failed to load) gets no picture, and says so in
// the log, rather than opening a dialog that is not there.
class DesktopDevice final : public Device
{
    Q_OBJECT
public:
    using Device::Device;

    void share(const QString &text) override;
    void copyText(const QString &text) override;
    void pickPicture(QObject *context, Picked done) override;
    bool requestPermission(const QString &) override { return true; }
    void notify(const QString &title, const QString &text) override;
    void scheduleNotification(int number, int delayMs, const QString &title, const QString &text) override;
    void cancelNotification(int number) override;
    void vibrate(int) override { }
    void keepAwake(bool) override { }
    void setOrientation(Orientation orientation) override;

    // The window's file dialog answers a pickRequested with this.
    Q_INVOKABLE void picked(const QUrl &file);
    // Whether the window can show its file dialog, asked at the first pick.
    void setPictureDialog(std::function<bool()> loads) { m_dialogLoads = std::move(loads); }

protected:
    void launch(const QUrl &url) override;

signals:
    void pickRequested();
    void orientationRequested(bool portrait);
    void notified(const QString &title, const QString &text);

private:
    QPointer<QObject> m_pickContext;
    Picked m_pickDone;
    std::function<bool()> m_dialogLoads;
    std::optional<bool> m_dialogShown;
    QHash<int, QTimer *> m_pending;
};

// Records every request; tests choose the picture a pick returns.
class RecordingDevice final : public Device
{
    Q_OBJECT
public:
    using Device::Device;

    void share(const QString &text) override { calls << QStringLiteral("share:") + text; }
    void copyText(const QString &text) override { calls << QStringLiteral("copy:") + text; }
    void pickPicture(QObject *context, Picked done) override;
    bool requestPermission(const QString &permission) override;
    bool isInstalled(const QString &package) const override { return installed.contains(package); }
    void notify(const QString &title, const QString &text) override;
    void scheduleNotification(int number, int delayMs, const QString &title, const QString &text) override;
    void cancelNotification(int number) override { calls << QStringLiteral("cancel:") + QString::number(number); }
    void vibrate(int ms) override { calls << QStringLiteral("vibrate:") + QString::number(ms); }
    void keepAwake(bool on) override { calls << (on ? QStringLiteral("awake:on") : QStringLiteral("awake:off")); }
    void setOrientation(Orientation orientation) override;

    QStringList calls;
    QImage nextPicture;
    bool grantPermissions = true;
    QStringList installed;

protected:
    void launch(const QUrl &url) override { calls << QStringLiteral("open:") + url.toString(); }
};
