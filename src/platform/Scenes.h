#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

// The manager of one screen. The navigator creates it when its scene opens,
// tells it when the app is paused or resumed, and destroys it when another
// scene opens; its routines end with it.
class Scene : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The screen is shown: bind sockets, start requests.
    virtual void enter() { }
    virtual void pause() { }
    virtual void resume() { }
};

enum class Orientation { Landscape, Portrait };

// Scenes by exact name: the view to show, its orientation and how to build its
// manager. Each family registers its own scenes when the app starts.
class SceneRegistry
{
public:
    using Factory = std::function<Scene *(QObject *parent)>;
    struct Entry
    {
        QUrl view;
        Orientation orientation = Orientation::Landscape;
        Factory factory;
    };

    void add(const QString &name, Entry entry) { m_entries.insert(name, std::move(entry)); }
    void alias(const QString &name, const QString &target) { m_aliases.insert(name, target); }
    const Entry *find(const QString &name) const;
    QString resolve(const QString &name) const { return m_aliases.value(name, name); }
    bool contains(const QString &name) const { return find(name) != nullptr; }
    // Every registered name, aliases left out, in no particular order.
    QStringList names() const { return m_entries.keys(); }

private:
    QHash<QString, Entry> m_entries;
    QHash<QString, QString> m_aliases;
};

// Opens scenes by name. The window shows `view` with `manager` handed in as
// its required property. A scene opened from inside another scene's handler
// is switched on the next turn of the event loop, so that no handler outlives
// its own manager.
class Navigator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString current READ current NOTIFY changed)
    Q_PROPERTY(QUrl view READ view NOTIFY changed)
    Q_PROPERTY(QObject *manager READ manager NOTIFY changed)
    Q_PROPERTY(bool portrait READ portrait NOTIFY changed)
public:
    explicit Navigator(const SceneRegistry &registry, QObject *parent = nullptr);

    QString current() const { return m_current; }
    QUrl view() const { return m_view; }
    QObject *manager() const { return m_manager; }
    bool portrait() const { return m_orientation == Orientation::Portrait; }

    // Unknown names are logged and the current scene stays.
    Q_INVOKABLE bool open(const QString &name);
    bool isKnown(const QString &name) const { return m_registry.contains(name); }

    // The app went to the background, and came back from it. A window that
    // only loses and regains focus is not a return: resumeAll acts only
    // after a pauseAll.
    void pauseAll();
    void resumeAll();

signals:
    void changed();
    void opened(const QString &name);

private:
    void switchTo(const QString &name);

    const SceneRegistry &m_registry;
    QString m_current;
    QString m_pending;
    QUrl m_view;
    Orientation m_orientation = Orientation::Landscape;
    QPointer<Scene> m_manager;
    bool m_paused = false;
};
