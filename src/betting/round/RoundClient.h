#pragma once

#include "CoinTable.h"
#include "RoundGame.h"
#include "RoundRecords.h"
#include "Routine.h"
#include "Scenes.h"
#include "Services.h"
#include "socketio/SocketManager.h"

#include <QJsonObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The manager of a timed betting screen. It follows the server's round
// through the timer and status events of the game's namespace, places bets by
// form post, runs the round's end on the clock (reveal, blinking winner,
// settlement, result and balance) and keeps the table's chips. A game is a
// RoundGame row plus the hooks that its class overrides.
class RoundClient : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString timertext READ timertext NOTIFY timerChanged)
    Q_PROPERTY(bool betOpen READ betOpen NOTIFY roundChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY roundChanged)
    Q_PROPERTY(QStringList areaNames READ areaNames CONSTANT)
    Q_PROPERTY(QStringList areaLabels READ areaLabels NOTIFY labelsChanged)
    Q_PROPERTY(int blinkArea READ blinkArea NOTIFY blinkChanged)
    Q_PROPERTY(bool blinkGreen READ blinkGreen NOTIFY blinkChanged)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY seatsChanged)
    Q_PROPERTY(QString ownName READ ownName NOTIFY ownChanged)
    Q_PROPERTY(QString ownBalance READ ownBalance NOTIFY ownChanged)
    Q_PROPERTY(QUrl ownPicture READ ownPicture NOTIFY ownChanged)
    Q_PROPERTY(QStringList chips READ chips CONSTANT)
    Q_PROPERTY(int chosenChip READ chosenChip NOTIFY chipChanged)
    Q_PROPERTY(int glowingChip READ glowingChip NOTIFY chipChanged)
    Q_PROPERTY(QVariantList chipsEnabled READ chipsEnabled NOTIFY chipChanged)
    Q_PROPERTY(QStringList lastwinning READ lastwinning NOTIFY stripChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    Q_PROPERTY(bool toastShown READ toastShown NOTIFY toastChanged)
    Q_PROPERTY(bool onlineActive READ onlineActive NOTIFY onlineChanged)
    Q_PROPERTY(CoinTable *coins READ coins CONSTANT)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY audioChanged)
    Q_PROPERTY(bool soundMuted READ soundMuted NOTIFY audioChanged)
public:
    RoundClient(Services &services, RoundGame game, QObject *parent = nullptr);
    ~RoundClient() override;

    void enter() override;
    void pause() override;
    void resume() override;

    QString title() const { return m_game.title; }
    QString timertext() const { return m_timertext; }
    bool betOpen() const { return m_betOpen; }
    bool waiting() const { return m_waiting; }
    QStringList areaNames() const;
    QStringList areaLabels() const { return m_labels; }
    int blinkArea() const { return m_blinkArea; }
    bool blinkGreen() const { return m_blinkGreen; }
    QVariantList seats() const { return m_seats; }
    QString ownName() const;
    virtual QString ownBalance() const;
    QUrl ownPicture() const;
    QStringList chips() const { return m_game.chips; }
    int chosenChip() const { return m_chosen; }
    int glowingChip() const { return m_glowing; }
    // One flag a chip; empty while every chip may be chosen.
    QVariantList chipsEnabled() const;
    QStringList lastwinning() const { return m_lastwinning; }
    QString toastText() const { return m_toastText; }
    bool toastShown() const { return m_toastShown; }
    bool onlineActive() const { return m_online; }
    CoinTable *coins() { return &m_coins; }
    bool musicMuted() const { return m_services.sound.musicMuted(); }
    bool soundMuted() const { return m_services.sound.soundMuted(); }

    // The player's own stake on each area this round.
    QList<int> stakes() const { return m_stakes; }
    const RoundStatus &lastStatus() const { return m_status; }
    QString roundStatus() const;
    QString roundId() const;

    Q_INVOKABLE virtual void chooseChip(int index);
    Q_INVOKABLE virtual void tapArea(int area);
    Q_INVOKABLE void Disconnect();
    Q_INVOKABLE void changesound(bool muted);
    Q_INVOKABLE void ToggleMusic(bool muted) { m_services.sound.ToggleMusic(muted); }
    Q_INVOKABLE void openAddCash();
    Q_INVOKABLE void showtoastmessage(const QString &message);

    // The event handlers, public so that tests can feed a round by hand.
    // Chip loops that run at once, bot and online together: each status of an
    // open round starts one, and a server that floods statuses gets no more.
    static constexpr int MaxChipLoops = 256;

    virtual void onTimer(const QString &text);
    virtual void onStatus(const QByteArray &text);
    virtual void onConnected();
    virtual void onDisconnected() { }

signals:
    void timerChanged();
    void roundChanged();
    void labelsChanged();
    void blinkChanged();
    void seatsChanged();
    void ownChanged();
    void chipChanged();
    void stripChanged();
    void toastChanged();
    void onlineChanged();
    void audioChanged();
    // A flight the view shows once: the round's cards, a clip and so on.
    void played(const QString &clip);

protected:
    // The game's own steps of a status event. roundStep returns false to end
    // the handling before the round-end trigger.
    virtual void openingStep(const RoundStatus &, const QJsonObject &) { }
    // Further events a game listens to on its namespace.
    virtual void bindEvents(SocketNamespace &) { }
    virtual void openRoundStep() { }
    virtual bool roundStep(const RoundStatus &, const QJsonObject &) { return true; }
    virtual void reveal() { }
    // Cards or other pieces of the round that the table clearing hides.
    virtual bool hasDealt() const { return false; }
    virtual void clearDealt() { }
    virtual int areaOfWinning(const QString &winning) const;
    // A bot seat's balance as the seat shows it.
    virtual QString botCoin(const QString &coin) const;
    // The area a bot's chip goes to; any area alike unless a game weighs them.
    virtual int botArea();
    // After a place-bet reply that was not a refusal, and after a balance
    // refresh stored the new balance.
    virtual void afterBet(const JsonResponse &) { }
    virtual void afterBalanceRefresh() { }
    // The result's toast and clip.
    void announce(const BetResult &reply);

    // The pieces a game's own flow is built from. readStatus parses a status
    // text into m_status and m_raw; false when it holds no round.
    bool readStatus(const QByteArray &text);
    void setRound(bool betOpen, bool waiting);
    void setLabels(const QStringList &labels);
    void setOnline(bool online);
    // A place-bet request's form, and the balance of its reply, stored when
    // it reads as a number.
    Form betForm(const QString &bet, int amount) const;
    void storeWallet(const QString &wallet);

    Services &m_services;
    RoundGame m_game; // a screen with several rooms swaps it between connections
    RoundStatus m_status;
    QJsonObject m_raw;

    void connectSocket();
    void closeSocket();
    virtual void GetTimer();
    void ShowLast10Win();
    void updateprofile();
    void ResetAmounts(bool isSameGame);
    void writeLabels();
    void roundEndTrigger();
    void placeCoin(int chip, int area, const QString &origin, bool player);
    void stopLoops();
    void setTimer(const QString &text);
    QPointF randomPoint();
    int total(int area) const;

    static Routine PutBet(RoundClient &self, QString bet, int area, int amount);
    static Routine GetResult(RoundClient &self, QString roundId);
    static Routine updatedata(RoundClient &self);
    static Routine highlightwin(RoundClient &self, int round);
    static Routine startcards(RoundClient &self, int round);
    static Routine aibet(RoundClient &self, int generation);
    static Routine onlinebet(RoundClient &self, int generation);
    static Routine invokefortime(RoundClient &self);
    static Routine showtoastimage(RoundClient &self, int serial);
    static void MoveAllcoinsintoTop(RoundClient &self, int winner);

    std::unique_ptr<SocketManager> m_manager;
    CoinTable m_coins;
    QString m_timertext;
    bool m_betOpen = false;
    bool m_waiting = true;
    QStringList m_labels;
    QList<int> m_stakes;
    int m_blinkArea = -1;
    bool m_blinkGreen = false;
    QVariantList m_seats;
    int m_chosen = -1;
    int m_glowing = -1;
    QList<bool> m_chipsEnabled;
    QStringList m_lastwinning;
    QString m_toastText;
    bool m_toastShown = false;
    int m_toastSerial = 0;
    bool m_online = false;
    bool m_invoke = true;
    bool m_reconnected = false;
    bool m_check = false;
    int m_loopGeneration = 0; // bumping it ends every running chip loop
    int m_roundSerial = 0;    // grows with every new round that opens
    int m_chipLoops = 0;
};
