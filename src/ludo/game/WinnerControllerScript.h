/*
 * Presents the finished match to QML as read-only properties and takes the button presses as
 * invokable calls. The match stays in the session and is read from there; the scene itself keeps
 * only display state and the two rematch flags. Properties marked CONSTANT have no change signal,
 * while the others follow one of four signals emitted once the state behind them has changed.
 */
#pragma once

#include "LudoSession.h"

#include "Scenes.h"

#include <QMetaObject>
#include <QStringList>
#include <QtQmlIntegration>

namespace ludo {

// The result of a two-player match: both players, who won and the prize,
// quick phrases between the two, and a rematch that starts once both ask.
class WinnerControllerScript final : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString myName READ myName CONSTANT)
    Q_PROPERTY(QString myAvatar READ myAvatar CONSTANT)
    Q_PROPERTY(QString oppoName READ oppoName CONSTANT)
    Q_PROPERTY(QString oppoAvatar READ oppoAvatar CONSTANT)
    Q_PROPERTY(int outcome READ outcome NOTIFY started)
    Q_PROPERTY(QString prizeText READ prizeText NOTIFY started)
    Q_PROPERTY(QString shareReward READ shareReward CONSTANT)
    Q_PROPERTY(bool shareShown READ shareShown NOTIFY started)
    Q_PROPERTY(bool rematchShown READ rematchShown NOTIFY rematchShownChanged)
    Q_PROPERTY(QString myBubble READ myBubble NOTIFY bubblesChanged)
    Q_PROPERTY(QString oppoBubble READ oppoBubble NOTIFY bubblesChanged)
    Q_PROPERTY(bool messagesShown READ messagesShown NOTIFY messagesShownChanged)
    Q_PROPERTY(QStringList phrases READ phrases CONSTANT)
public:
    // The outcome property is a plain int, so these numbers themselves reach QML and must stay in
    // step with any comparison made there.
    enum Outcome { Lost = 0, Won = 1, Draw = 2 };
    Q_ENUM(Outcome)

    WinnerControllerScript(LudoSession &session, QObject *parent = nullptr);
    ~WinnerControllerScript() override;

    // Until this has run, prizeText is empty and shareShown is false.
    void enter() override;

    QString myName() const { return m_session.match().name; }
    QString myAvatar() const { return m_session.match().avatar; }
    QString oppoName() const;
    QString oppoAvatar() const;
    int outcome() const;
    QString prizeText() const { return m_prizeText; }
    QString shareReward() const;
    bool shareShown() const { return m_shareShown; }
    bool rematchShown() const { return m_rematchShown; }
    QString myBubble() const { return m_myBubble; }
    QString oppoBubble() const { return m_oppoBubble; }
    bool messagesShown() const { return m_messagesShown; }
    QStringList phrases() const;

    Q_INVOKABLE void SendMessageEvent(const QString &message);
    Q_INVOKABLE void sendMessageButton();
    Q_INVOKABLE void hideMessages();
    Q_INVOKABLE void sendRematchRequest();
    Q_INVOKABLE void loadMenuScene();
    Q_INVOKABLE void hideMyMessageBubble();
    Q_INVOKABLE void hideOppoMessageBubble();
    Q_INVOKABLE void share();

signals:
    void started();
    void rematchShownChanged();
    void bubblesChanged();
    void messagesShownChanged();

private:
    // The sender is not used: each event is taken as coming from the opponent.
    void onEvent(int code, const wire::Content &content, int sender);
    void setRematchShown(bool shown);
    void showOppoBubble(const QString &text);
    void loadGameScene();
    void unsubscribe();
    bool canAffordRematch() const;

    // Held by reference and not owned, so the session has to outlive the scene.
    LudoSession &m_session;
    QMetaObject::Connection m_events;
    // Worked out once in enter(), so the label stays the same if the match's stake changes
    // afterwards.
    QString m_prizeText;
    bool m_shareShown = false;
    // Starts true and is only ever cleared: by enter() when the opponent is gone or the balance is
    // short, by this player's request, and by the opponent's return to the menu. One scene object
    // therefore sends at most one request.
    bool m_rematchShown = true;
    bool m_rematchRequest = false; // the opponent asked for a rematch
    bool m_sentRematch = false;    // this device asked
    bool m_messagesShown = false;
    // Empty means there is no message. Both share bubblesChanged, so a change to one makes
    // bindings re-read the other too.
    QString m_myBubble, m_oppoBubble;
};

} // namespace ludo
