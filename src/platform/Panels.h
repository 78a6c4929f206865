#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>

// Panels that open over any scene by name (the wallet's add cash, the home's
// profile and bonus popups, the table dialogs). Like scenes, each family
// registers its own; a panel that is not registered yet is logged and skipped.
class Panels : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString current READ current NOTIFY changed)
    Q_PROPERTY(QUrl view READ view NOTIFY changed)
    Q_PROPERTY(QObject *manager READ manager NOTIFY changed)
public:
    using Factory = std::function<QObject *(QObject *parent, const QVariantMap &arguments)>;
    struct Entry
    {
        QUrl view;
        Factory factory;
    };

    using QObject::QObject;

    void add(const QString &name, Entry entry) { m_entries.insert(name, std::move(entry)); }
    bool contains(const QString &name) const { return m_entries.contains(name); }
    QStringList names() const { return m_entries.keys(); }

    QString current() const { return m_current; }
    QUrl view() const { return m_view; }
    QObject *manager() const { return m_manager; }

    Q_INVOKABLE bool open(const QString &name, const QVariantMap &arguments = {});
    // Opens name now when no panel is open, else once the player has closed
    // the one open (and whatever it led to); a scene change forgets it.
    void openNext(const QString &name, const QVariantMap &arguments = {});
    // The view calls this once its closing motion has ended.
    Q_INVOKABLE void close();
    void closeNow();
    // A scene change closes whatever panel is open and forgets the next one.
    void leave();

signals:
    void changed();

private:
    QHash<QString, Entry> m_entries;
    QString m_current;
    QUrl m_view;
    QPointer<QObject> m_manager;
    QString m_next;
    QVariantMap m_nextArguments;
};
