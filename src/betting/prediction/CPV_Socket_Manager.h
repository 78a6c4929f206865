/*
 * Presents a round game to QML: invokable methods change the bet panel, send a bet or switch
 * rooms, and the overrides of CPSocketManager turn ticks, decisions and replies into properties.
 * Properties that change together share one notify signal, so a setter emits once for its group.
 * Work that has to wait runs in static routines, which compare a serial after waiting because the
 * room or the panel may have changed meanwhile.
 */
#pragma once

#include "CPSocketManager.h"
#include "ColourHistory.h"
#include "ColourRooms.h"

#include <QHash>
#include <QVariantMap>

// "ColorVerticle": the timed colour rooms in portrait. The player opens a
// bet panel on a number, a colour, big or small, sets the contract money as
// a unit times a multiplier and confirms; accepted bets add up on the code's
// marker. A decided round lights its number, then the result panel closes by
// itself. The four rooms are rows; switching starts the new room afresh.
class CPV_Socket_Manager : public CPSocketManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(int gamemode READ gamemode NOTIFY roomChanged)
    Q_PROPERTY(QString gametimetext READ gametimetext NOTIFY roomChanged)
    Q_PROPERTY(QString period READ period NOTIFY periodChanged)
    Q_PROPERTY(QString seconds READ seconds NOTIFY timerChanged)
    Q_PROPERTY(bool countdownShown READ countdownShown NOTIFY timerChanged)
    Q_PROPERTY(QVariantMap markers READ markers NOTIFY markersChanged)
    Q_PROPERTY(int highlight READ highlight NOTIFY resultChanged)
    Q_PROPERTY(QVariantMap result READ result NOTIFY resultChanged)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY panelChanged)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY panelChanged)
    Q_PROPERTY(QString bettype READ bettype NOTIFY panelChanged)
    Q_PROPERTY(int unit READ unit NOTIFY panelChanged)
    Q_PROPERTY(int multiplier READ multiplier NOTIFY panelChanged)
    Q_PROPERTY(int betamount READ betamount NOTIFY panelChanged)
    Q_PROPERTY(QString panelText READ panelText NOTIFY panelChanged)
    Q_PROPERTY(QString toastImage READ toastImage NOTIFY toastImageChanged)
    Q_PROPERTY(ColourHistory *history READ history CONSTANT)
public:
    CPV_Socket_Manager(Services &services, QObject *parent = nullptr);

    // The constructor has already picked the first room and given its prefix to the history, so
    // connecting and fetching can start at once.
    void enter() override;
    void resume() override;
    void onConnected() override;

    int gamemode() const { return m_room->mode; }
    // Empty from a room switch until onConnected sets it, so the label appears only with a live
    // connection.
    QString gametimetext() const { return m_connectLabel; }
    QString period() const { return m_period; }
    // The tick's text as received, even when it is not a number.
    QString seconds() const { return m_seconds; }
    bool countdownShown() const { return m_countdown; }
    QVariantMap markers() const { return m_markers; }
    int highlight() const { return m_highlight; }
    // Empty while no result panel is open: kind "win" or "loss", number,
    // colour, size, amount, period, autoclose.
    QVariantMap result() const { return m_result; }
    bool panelShown() const { return m_panelShown; }
    QString panelTitle() const { return m_panelTitle; }
    QString bettype() const { return m_bettype; }
    int unit() const { return m_unit; }
    int multiplier() const { return m_multiplier; }
    // Computed on every read, so it cannot fall behind the unit or the multiplier.
    int betamount() const { return m_unit * m_multiplier; }
    QString panelText() const;
    QString toastImage() const { return m_toastImage; }
    ColourHistory *history() { return &m_history; }
    QHash<QString, int> sums() const { return m_sums; }

    // The type is a bet code such as "7", "12" or "15", not a display name.
    Q_INVOKABLE void bet(const QString &type);
    Q_INVOKABLE void selectamount(int amount);
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    Q_INVOKABLE void OnChangeText(const QString &text);
    Q_INVOKABLE void placebet();
    Q_INVOKABLE void closePanel();
    // Takes a room's mode (0, 1, 3 or 5), not its position in the list. An unknown mode or the
    // current room changes nothing.
    Q_INVOKABLE void changetime(int num);
    // leaveFor stores "true" under this key and saves the settings before it disconnects.
    Q_INVOKABLE void setaddcash() { leaveFor("addcash"); }
    Q_INVOKABLE void setwithdraw() { leaveFor("withdraw"); }

signals:
    void roomChanged();
    void periodChanged();
    void markersChanged();
    void resultChanged();
    void panelChanged();
    void toastImageChanged();

protected:
    bool timerOnStatus() const override { return false; }
    int bannerMs() const override { return 2000; }
    void tick(const QString &text) override;
    void statusSeen() override { }
    void resumeRound(bool sameRound) override;
    // Once m_gameEnded is set, no further decision is taken until win clears it after the
    // three-second highlight, or changetime does on a switch.
    bool mayDecide() const override { return !m_gameEnded; }
    void decided(const QString &roundId, const QString &winning) override;
    void betReplied(const JsonResponse &reply, const BetSent &bet) override;
    // Money formatting is applied only to a balance that follows a bet; otherwise the wallet text
    // passes through unchanged.
    QString shownBalance(const QString &wallet, bool afterBet) const override;

private:
    // Sums and markers are cleared together; a sum left behind would be added to the next round's
    // first bet.
    void clearMarkers();
    void setPanel(bool shown);
    void setPeriod(const QString &period);
    void setCountdown(const QString &seconds, bool shown);
    // More than a question: a refusal also closes the panel and shows the message.
    bool refusedSide(const QString &code, bool confirming);
    void toastIn(const QString &message, const QString &kind);
    void leaveFor(const char *panel);
    // Runs from the tick "1": a second later it sets the clock to 00:00, stops the clips and hides
    // the countdown, unless the room has changed.
    static Routine lastSecond(CPV_Socket_Manager &self, int room);
    // Strings are passed by value because a routine outlives the call that started it, and a
    // reference could dangle after the first wait.
    static Routine win(CPV_Socket_Manager &self, QString roundId, QString winning, int room);
    static Routine GetResult(CPV_Socket_Manager &self, QString path, QString roundId, QString winning, int room);
    static Routine showResult(CPV_Socket_Manager &self, QVariantMap panel);
    static Routine showtoastimage(CPV_Socket_Manager &self, int serial);

    // Points into the static list of rooms::all(), so it needs no owner. It is never null, since
    // changetime turns away a mode that find does not know.
    const ColourRoom *m_room;
    int m_roomSerial = 0; // grows with every room switch
    ColourHistory m_history;
    QString m_connectLabel, m_period, m_seconds;
    bool m_countdown = false;
    // Bets accepted on this screen, by code. The markers are kept apart because resumeRound writes
    // the server's totals into them alone.
    QHash<QString, int> m_sums;
    QVariantMap m_markers;
    // Set when a bet on that side is sent, before it is accepted; win clears both for the next
    // round.
    bool m_big = false, m_small = false;
    // Minus one means no number is lit, as 0 is itself a number that can win.
    int m_highlight = -1;
    QVariantMap m_result;
    int m_resultSerial = 0;
    bool m_panelShown = false;
    QString m_panelTitle, m_bettype;
    // Neither is reset by bet, so the next panel opens with the last stake chosen.
    int m_unit = 1, m_multiplier = 1;
    QString m_toastImage;
    int m_toastImageSerial = 0;
};
