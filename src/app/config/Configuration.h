#pragma once

#include "Secrets.h"
#include "Settings.h"
#include "Store.h"

#include <QObject>

// The front of the local settings store: one accessor per shared key, the
// installation settings, and the flags that live for one run.
class Configuration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName NOTIFY storeChanged)
    Q_PROPERTY(QString wallet READ GetWallet NOTIFY storeChanged)
    Q_PROPERTY(QString id READ GetId NOTIFY storeChanged)
public:
    Configuration(Store &store, Secrets &secrets, const Settings &settings, QObject *parent = nullptr);

    Store &store() { return m_store; }
    const Settings &settings() const { return m_settings; }

    QString GetId() const { return text("id"); }
    QString GetToken() const;
    QString GetWallet() const { return text("wallet"); }
    QString GetName() const { return text("name"); }
    QString GetProfilePic() const { return text("profile_pic"); }
    QString GetAdharPic() const { return text("adhar_pic"); }
    QString GetPanPic() const { return text("pan_pic"); }
    QString GetPassbookPic() const { return text("passbook_pic"); }
    QString GetMusic() const { return text("music"); }
    QString GetSound() const { return text("sound"); }
    QString GetWithdraw() const { return text("withdraw"); }
    QString GetAddCash() const { return text("addcash"); }
    QString getdollar() const { return text("getdollar"); }
    QString getmobile() const { return text("mobile"); }
    QString getFCMToken() const { return text("FCMToken"); }
    QString GetTournament_ID() const { return text("m_id"); }
    QString GetRoomCode() const { return text("room_code"); }
    QString GetTableID() const { return text("table_id"); }
    QString getcreate() const { return text("create"); }
    QString getjoin() const { return text("join"); }

    QString text(const char *key) const { return m_store.text(QLatin1String(key)); }
    void setText(const char *key, const QString &value) { m_store.setText(QLatin1String(key), value); }
    bool holds(const char *key) const { return m_store.contains(QLatin1String(key)); }
    void remove(const char *key) { m_store.remove(QLatin1String(key)); }
    int integer(const char *key) const { return m_store.integer(QLatin1String(key)); }
    void setInteger(const char *key, int value) { m_store.setInteger(QLatin1String(key), value); }
    // The session token goes to the secret store, never into the plain file.
    void SetToken(const QString &token);
    // A reply's balance and session are stored only when well-formed, so that
    // a damaged reply cannot wipe them; each returns whether it stored.
    bool SetWallet(const QString &amount);
    bool SetSession(const QString &id, const QString &token);
    bool save() { return m_store.save(); }
    // Logout and an expired bonus session erase everything, secrets included.
    void eraseAll();

    bool showbanner = true;

signals:
    void storeChanged();

private:
    Store &m_store;
    Secrets &m_secrets;
    const Settings &m_settings;
};
