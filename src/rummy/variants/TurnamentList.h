#pragma once

#include "Clock.h"
#include "Routine.h"
#include "TournamentRecords.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One row of the tournament list: its texts, two countdowns of its own (to
// the start, and to the next round) and the main button, whose role follows
// the tournament's state.
class TurnamentList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tournament list")
    Q_PROPERTY(int tournamentId READ tournamentId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString fee READ fee CONSTANT)
    Q_PROPERTY(QString prize READ prize CONSTANT)
    Q_PROPERTY(QString startTime READ startTime CONSTANT)
    Q_PROPERTY(QString maxPlayer READ maxPlayer CONSTANT)
    // Rich text: the server's words escaped, its colour tags drawn.
    Q_PROPERTY(QString registrationDetail READ registrationDetail NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QString buttonLook READ buttonLook NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
public:
    enum class Click { None, Join, TakeSeat, Prize };

    struct Calls
    {
        std::function<void(TurnamentList &)> join, info, takeSeat, prize, refresh;
    };

    TurnamentList(Clock &clock, Calls calls, QObject *parent = nullptr);
    ~TurnamentList() override;

    void SetData(const Tournament &tournament);
    void StartCountdown(int seconds);
    void StartNextRoundCountdown(int seconds, const QString &round);
    static QString FormatTime(double seconds);
    // After a successful participate, before the fresh list.
    void joined();

    int tournamentId() const { return m_id; }
    QString name() const { return m_tournament.name; }
    QString fee() const;
    QString prize() const;
    QString startTime() const;
    QString maxPlayer() const;
    QString registrationDetail() const { return m_RegistrationDetail; }
    QString timeText() const { return m_TimeText; }
    QString buttonText() const { return m_ButtonText; }
    QString buttonLook() const { return m_look; }
    bool buttonEnabled() const { return m_enabled; }
    Click click() const { return m_click; }

    Q_INVOKABLE void pressMain();
    Q_INVOKABLE void OpenInfoButton();

signals:
    void changed();

private:
    static Routine startCountdown(TurnamentList &self);
    static Routine roundCountdown(TurnamentList &self);

    Clock &m_clock;
    Calls m_calls;
    Tournament m_tournament;
    int m_id = 0;
    QString m_RegistrationDetail, m_TimeText;
    QString m_ButtonText = QStringLiteral("Join");
    QString m_look = QStringLiteral("plain"); // plain, green or grey
    bool m_enabled = true;
    Click m_click = Click::Join;
    double m_startLeft = 0, m_roundLeft = 0;
    bool m_startRuns = false, m_roundRuns = false;
    QString m_round;
};

// `<color=#RRGGBBAA>…</color>` as rich-text colour; the rest stays as given.
QString drawColourTags(const QString &text);
