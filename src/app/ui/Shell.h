#pragma once

#include "Audio.h"
#include "Pictures.h"
#include "Toasts.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What every control of the kit may use without being handed it: the click
// sound, the toast and remote pictures. One instance per QML engine, so that two clients can
// run side by side in one process.
class Shell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Toasts *toasts READ toasts CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(int pictureRevision READ pictureRevision NOTIFY picturesChanged)
public:
    Shell(Audio *audio, Toasts *toasts, QString productName, Pictures *pictures = nullptr, QObject *parent = nullptr);
    QString productName() const { return m_productName; }

    Q_INVOKABLE void click();
    // A remote picture (http or https) as the holder serves it; other sources as they are.
    Q_INVOKABLE QUrl picture(const QUrl &source, int revision) const;
    int pictureRevision() const { return m_pictures ? m_pictures->revision() : 0; }
    Toasts *toasts() const { return m_toasts; }

    // The client sets this on its engine before loading any QML.
    static void provide(QQmlEngine &engine, Shell *shell);
    static Shell *create(QQmlEngine *engine, QJSEngine *);

signals:
    void picturesChanged();

private:
    QPointer<Audio> m_audio;
    QPointer<Toasts> m_toasts;
    QString m_productName;
    QPointer<Pictures> m_pictures;
};

// Money and date text for views that list server rows.
class Money : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString short_(const QString &number) const;
    Q_INVOKABLE QString own(const QString &number) const;
    Q_INVOKABLE QString date(const QString &text) const;
};

// Card names read for views: rank text and suit of a card id.
class Cards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString rank(const QString &id) const;
    // 0 hearts, 1 clubs, 2 diamonds, 3 spades, 4 none.
    Q_INVOKABLE int suit(const QString &id) const;
    Q_INVOKABLE bool joker(const QString &id) const;
    Q_INVOKABLE bool valid(const QString &id) const;
};
