#pragma once

#include "LudoSession.h"
#include "Services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ludo {

// The menu's small windows: the five settings switches, the profile with its
// name and avatars, and the shop of phrase and emoji packs.
class LudoWindows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the menu")
    Q_PROPERTY(QVariantList switches READ switches NOTIFY switchesChanged)
    Q_PROPERTY(QStringList avatars READ avatars NOTIFY profileChanged)
    Q_PROPERTY(QString avatarIndex READ avatarIndex NOTIFY profileChanged)
    Q_PROPERTY(QVariantList chatRows READ chatRows NOTIFY shopChanged)
    Q_PROPERTY(QVariantList emojiRows READ emojiRows NOTIFY shopChanged)
public:
    LudoWindows(Services &services, LudoSession &session, QObject *parent = nullptr);

    // Each: key, label, on.
    QVariantList switches() const;
    Q_INVOKABLE void setSwitch(const QString &key, bool on);

    QStringList avatars() const { return m_services.pictures.avatarname; }
    QString avatarIndex() const { return m_avatarIndex; }
    bool avatarChosen() const { return m_saved; }
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void ClickButton(const QString &avatarIndex);
    Q_INVOKABLE void Save(const QString &name);

    // Each: name, price, previews (phrases or emoji numbers), owned.
    QVariantList chatRows() const;
    QVariantList emojiRows() const;
    Q_INVOKABLE void openShop();
    Q_INVOKABLE void buyChat(int index);
    Q_INVOKABLE void buyEmoji(int index);

signals:
    void switchesChanged();
    void profileChanged();
    void profileSaved();
    void shopChanged();
    void tooPoor();

private:
    bool buy(int price);

    Services &m_services;
    LudoSession &m_session;
    QString m_avatarIndex;
    bool m_saved = false;
    QList<bool> m_chatOwned;
    QList<bool> m_emojiOwned;
};

} // namespace ludo
