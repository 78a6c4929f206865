#pragma once

#include "Records.h"
#include "Services.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The player widget that a game screen keeps (one more on every card-table
// seat): name, id and balance texts, whether downloaded player pictures are
// shown at all, the last one shown, and a banner switcher.
class ProfileDetails : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its screen")
    Q_PROPERTY(QString ProfileName READ ProfileName NOTIFY changed)
    Q_PROPERTY(QString ProfileID READ ProfileID NOTIFY changed)
    Q_PROPERTY(QString Wallet READ Wallet NOTIFY changed)
    Q_PROPERTY(int banner READ banner NOTIFY changed)
public:
    explicit ProfileDetails(Services &services, QObject *parent = nullptr);

    QString ProfileName() const { return m_name; }
    QString NameTxt() const { return m_name; }
    QString ProfileID() const { return m_id; }
    QString Wallet() const { return m_wallet; }
    int banner() const { return m_banner; }

    // The stored name, "ID :" + id and the stored balance.
    void fill();
    // A seat picture: shown (and kept as sSprite) only while IsProfileImage holds.
    void DownloadImage(const QString &ProfileAvatar, std::function<void(const QImage &)> img);

    // Once: the number of banners comes from ProfileAPI.
    void OnClone();
    // Shows one banner and moves the index on 5 seconds later; without that
    // banner (none at all, say) it does nothing.
    void OnOffBanner(int index);
    void IncreaseIndex();

    bool IsProfileImage = true;
    QImage sSprite;
    newLogInOutputs ProfileAPI;
    int Count = 0;
    int MaxCount = 0;
    bool IsBanner = true;
    bool TouchBool = false;

signals:
    void changed();

private:
    Services &m_services;
    QString m_name, m_id, m_wallet;
    int m_banner = -1;
    QList<Clock::Ticket> m_pending;
};

// A self-filling header: the stored name, id, shortened balance and picture,
// and the sound switch (on means muted).
class ProfileDetailsManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of a panel")
    Q_PROPERTY(QString username READ username NOTIFY changed)
    Q_PROPERTY(QString userID READ userID NOTIFY changed)
    Q_PROPERTY(QString userCoins READ userCoins NOTIFY changed)
    Q_PROPERTY(bool toggle READ toggle NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    explicit ProfileDetailsManager(Services &services, QObject *parent = nullptr);

    QString username() const { return m_username; }
    QString userID() const { return m_userID; }
    QString userCoins() const { return m_userCoins; }
    bool toggle() const { return m_services.config.GetSound() != QLatin1String("on"); }
    int revision() const { return m_services.pictures.revision(); }

    void setuserdetails();
    Q_INVOKABLE void setToggle(bool muted) { m_services.sound.ToggleSound(muted); }

signals:
    void changed();

private:
    Services &m_services;
    QString m_username, m_userID, m_userCoins;
};
