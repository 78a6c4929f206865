/*
 * Offers the menu to QML: properties for what is shown and invokable calls for what the player
 * taps. Player data and room choices live in the session's match, so their getters read through to
 * it, while lists, dialog flags and selections are members here. The operator calls are static
 * coroutines that receive the menu as self. Request numbers and the tap flag are the state that
 * keeps overlapping calls apart.
 */
#pragma once

#include "FortuneWheelManager.h"
#include "LudoSession.h"
#include "LudoWindows.h"
#include "Routine.h"
#include "Scenes.h"
#include "Services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Declared outside the namespace, where the class belongs. Only a reference is stored, so the full
// type is needed just in the source file.
class ProfileManager;

namespace ludo {

// "MenuScene": the player's name, balance and picture, the operator's tables,
// the two- and four-player rooms with their configuration, the statement and
// the menu's windows. Matchmaking itself lives in the session's manager.
class InitMenuScript : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened as a scene")
    Q_PROPERTY(QString name READ name NOTIFY profileChanged)
    Q_PROPERTY(QString balance READ balance NOTIFY profileChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY profileChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY profileChanged)
    Q_PROPERTY(QVariantList tables READ tables NOTIFY tablesChanged)
    Q_PROPERTY(QVariantList statement READ statement NOTIFY statementChanged)
    Q_PROPERTY(bool statementShown READ statementShown NOTIFY statementChanged)
    Q_PROPERTY(bool configShown READ configShown NOTIFY configChanged)
    Q_PROPERTY(QString configTitle READ configTitle NOTIFY configChanged)
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY configChanged)
    Q_PROPERTY(QString bidText READ bidText NOTIFY configChanged)
    Q_PROPERTY(bool canLower READ canLower NOTIFY configChanged)
    Q_PROPERTY(bool canRaise READ canRaise NOTIFY configChanged)
    Q_PROPERTY(bool fourPlayers READ fourPlayers NOTIFY configChanged)
    Q_PROPERTY(bool lowBalanceShown READ lowBalanceShown NOTIFY dialogsChanged)
    Q_PROPERTY(bool rateShown READ rateShown NOTIFY dialogsChanged)
    Q_PROPERTY(int revision READ revision NOTIFY profileChanged)
    Q_PROPERTY(QObject *rooms READ rooms CONSTANT)
    Q_PROPERTY(ludo::FortuneWheelManager *wheel READ wheel CONSTANT)
    Q_PROPERTY(ludo::LudoWindows *windows READ windows CONSTANT)
public:
    // The three references are stored and not owned, so the objects behind them have to outlive
    // the menu.
    InitMenuScript(Services &services, LudoSession &session, ProfileManager &profiles, QObject *parent = nullptr);
    ~InitMenuScript() override;

    // Fills the match's name and id; until it has run, name() and userId() give whatever the match
    // already holds.
    void enter() override;

    QString name() const { return m_session.match().name; }
    QString balance() const;
    QString avatar() const { return m_session.match().avatar; }
    QString userId() const { return m_session.match().userId; }
    QVariantList tables() const { return m_tables; }
    QVariantList statement() const { return m_statement; }
    bool statementShown() const { return m_statementShown; }
    bool configShown() const { return m_configShown; }
    QString configTitle() const { return QStringLiteral("Private Room"); }
    int modeIndex() const { return m_modeIndex; }
    QString bidText() const;
    // True when there is a lower entry to step to; at index 0 DecreaseBid() does not move.
    bool canLower() const { return m_bidIndex > 0; }
    bool canRaise() const;
    bool fourPlayers() const { return m_session.match().type == GameType::FourPlayer; }
    bool lowBalanceShown() const { return m_lowBalance; }
    bool rateShown() const { return m_rate; }
    // Announced with profileChanged, which also fires when the pictures change, so a binding can
    // notice new image data even if the avatar's name stays the same.
    int revision() const { return m_services.pictures.revision(); }
    QObject *rooms() const;
    FortuneWheelManager *wheel() const { return m_wheel; }
    LudoWindows *windows() const { return m_windows; }

    Q_INVOKABLE void ShowGameConfiguration(int index);
    Q_INVOKABLE void HideConfiguration();
    Q_INVOKABLE void IncreaseBid();
    Q_INVOKABLE void DecreaseBid();
    Q_INVOKABLE void ChangeGameMode(int toggle);
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void gettablebuttonclick(const QString &bootValue);
    Q_INVOKABLE void showstatement();
    Q_INVOKABLE void closestatement();
    Q_INVOKABLE void closeLowBalance();
    Q_INVOKABLE void QuitApp();
    Q_INVOKABLE void closeRate();
    Q_INVOKABLE void ShareCode();
    Q_INVOKABLE void switchUser();
    Q_INVOKABLE void backToHome();
    // Not invokable from QML: it is called from this class and through the windows' tooPoor
    // signal.
    void showLowBalance();

signals:
    // Covers name, balance, avatar, userId and revision, so it is emitted after a change to any
    // one of them.
    void profileChanged();
    void tablesChanged();
    void statementChanged();
    void configChanged();
    // Shared by the low balance and rating dialogs, whose flags are independent of each other.
    void dialogsChanged();

private:
    // With true the selected stake is also written to the match; with false only the view is
    // refreshed.
    void UpdateBid(bool changeBid);
    void ownPicture();
    // The coroutines are static, so the object they keep across an await is visible as a
    // parameter.
    static Routine opening(InitMenuScript &self);
    static Routine listTables(InitMenuScript &self, int request);
    static Routine tableTap(InitMenuScript &self, QString bootValue);
    static Routine fetchStatement(InitMenuScript &self, int request);

    Services &m_services;
    LudoSession &m_session;
    ProfileManager &m_profiles;
    // The wheel and the windows are created with this menu as parent, so Qt deletes them along
    // with it.
    FortuneWheelManager *m_wheel;
    LudoWindows *m_windows;
    QVariantList m_tables;
    // Filled only while the statement is open; closing it empties the list.
    QVariantList m_statement;
    bool m_statementShown = false;
    bool m_configShown = false;
    // Position in the list of modes in the source file, so its order must match the toggles in
    // QML.
    int m_modeIndex = 0;
    // Position in catalogue::bidValues(), from 0 to its size minus one. It goes back to 0 whenever
    // the configuration is opened or hidden through its methods.
    int m_bidIndex = 0;
    bool m_lowBalance = false;
    bool m_rate = false;
    // True from a table tap until its reply, whether that succeeds or fails.
    bool m_tapping = false;
    // Number of the latest table request; a reply carrying a lower one is discarded.
    int m_tableRequest = 0;
    // Works the same way for the statement, but is raised on closing as well as on opening.
    int m_statementRequest = 0;
};

} // namespace ludo
