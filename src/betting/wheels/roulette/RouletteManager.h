#pragma once

#include "WheelRound.h"

// Roulette: 133 bet areas on one table, a wheel that turns all the time and a
// ball that comes to rest on the server's number. The table shows one chip
// per area and round, with a display balance of its own that nothing sends.
class RouletteManager : public WheelRound
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QVariantList areaCards READ areaCards CONSTANT)
    Q_PROPERTY(QVariantList pockets READ pockets CONSTANT)
    Q_PROPERTY(QVariantList stacks READ stacks NOTIFY tableChanged)
    Q_PROPERTY(QString betText READ betText NOTIFY tableChanged)
    Q_PROPERTY(QString displayBalance READ displayBalance NOTIFY tableChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY tableChanged)
    Q_PROPERTY(bool rebetShown READ rebetShown NOTIFY tableChanged)
    Q_PROPERTY(bool spinning READ spinning NOTIFY wheelChanged)
    Q_PROPERTY(int ballNumber READ ballNumber NOTIFY wheelChanged)
    Q_PROPERTY(int spins READ spins NOTIFY wheelChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY wheelChanged)
    Q_PROPERTY(QString resultColour READ resultColour NOTIFY wheelChanged)
    Q_PROPERTY(QVariantList results READ results NOTIFY wheelChanged)
    Q_PROPERTY(bool winShown READ winShown NOTIFY wheelChanged)
    Q_PROPERTY(QString winText READ winText NOTIFY wheelChanged)
    Q_PROPERTY(QString floatText READ floatText NOTIFY floated)
    Q_PROPERTY(int floats READ floats NOTIFY floated)
    Q_PROPERTY(bool exitShown READ exitShown NOTIFY panelsChanged)
    Q_PROPERTY(bool historyShown READ historyShown NOTIFY panelsChanged)
public:
    static constexpr int RestMs = 13500; // the ball is in its pocket
    static constexpr int ResultMs = 16000;
    static constexpr int ResetMs = 17000;

    explicit RouletteManager(Services &services, QObject *parent = nullptr);

    static RoundGame game();
    static WheelRules rules();

    QVariantList areaCards() const;
    // The wheel's numbers, clockwise from the top.
    QVariantList pockets() const;
    QVariantList stacks() const;
    QString betText() const;
    QString displayBalance() const;
    bool canUndo() const { return !m_footprints.isEmpty() && m_tableOpen; }
    bool spinning() const { return m_spinning; }
    bool rebetShown() const { return m_rebetShown; }
    int ballNumber() const { return m_ball; }
    int spins() const { return m_spins; }
    QString resultText() const { return m_resultText; }
    QString resultColour() const { return m_resultColour; }
    QVariantList results() const { return m_results; }
    bool winShown() const { return m_winShown; }
    QString winText() const { return m_winText; }
    QString floatText() const { return m_floatText; }
    int floats() const { return m_floats; }
    bool exitShown() const { return m_exitShown; }
    bool historyShown() const { return m_historyShown; }
    QList<int> table() const { return m_table; }
    double tableBalance() const { return m_balance; }

    void enter() override;
    void pause() override { }
    void resume() override { }
    void onStatus(const QByteArray &text) override;
    void onTimer(const QString &text) override;

    // A tap on a bet area by its name.
    Q_INVOKABLE void tapBet(const QString &name);
    Q_INVOKABLE void exit();
    Q_INVOKABLE void backtogame();
    Q_INVOKABLE void toggleExit() { m_exitShown ? backtogame() : exit(); }
    Q_INVOKABLE void showhistory();
    Q_INVOKABLE void closeHistory();
    // The table's own buttons: they change only what the table shows.
    Q_INVOKABLE void OnButtonClear();
    Q_INVOKABLE void OnButtonUndo();
    // Offered between rounds; it only takes itself away.
    Q_INVOKABLE void OnButtonRebet();

signals:
    void tableChanged();
    void wheelChanged();
    void panelsChanged();
    void floated();

protected:
    void revealRound(const RoundStatus &, const QJsonObject &) override { }

private:
    void removeChip(int area);
    // The ball's number; the table pays its chips only while no newer round has opened.
    void SetResult(int number, bool sameRound);
    static Routine PutBet(RouletteManager &self, int area, int amount, bool laid);
    static Routine restart(RouletteManager &self, RoundStatus decided, int opening);
    static Routine collect(RouletteManager &self, QList<int> areas, int spins);

    QList<int> m_table;      // the chip on each area this round, by value
    QList<int> m_footprints; // areas in the order their chips were laid
    double m_balance = 1000;
    double m_totalBet = 0;
    bool m_canbet = false;
    bool m_tableOpen = false; // the table takes chips: from the opening to the roll
    bool m_spinning = false;
    bool m_rebetShown = false;
    int m_ball = -1;
    int m_spins = 0;
    QString m_resultText;
    QString m_resultColour;
    QVariantList m_results; // the table's last 15, newest first
    bool m_winShown = false;
    QString m_winText;
    QString m_floatText;
    int m_floats = 0;
    bool m_exitShown = false;
    bool m_historyShown = false;
    QString m_decided;
    int m_openings = 0; // rounds opened on this table
};
