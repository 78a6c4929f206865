/*
 * Runs one row of the tournament list: its texts, its button and its two countdowns. SetData()
 * takes over a record, picks the button's text, look and action from the status, and starts the
 * countdowns. Presses go out through the functions given at construction, so the row makes no
 * server calls itself. The countdowns are routines that wake each second, rewrite their text and
 * send changed(); the destructor stops them, as they refer to the row.
 */
#include "TurnamentList.h"

#include <QRegularExpression>

#include <cmath>

QString drawColourTags(const QString &text)
{
    // Six colour digits, then two optional ones for alpha, kept apart as captures 1 and 2.
    // #11223380 turns into #80112233; without alpha, capture 2 is empty and #112233 stays as it
    // is.
    static const QRegularExpression open(QStringLiteral("<color=#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?>"));
    QString out = text;
    QRegularExpressionMatch m;
    qsizetype from = 0;
    while ((m = open.match(out, from)).hasMatch()) {
        // Rich text reads eight digits as #AARRGGBB.
        const QString colour = QLatin1Char('#') + m.captured(2) + m.captured(1);
        const QString tag = QStringLiteral("<font color=\"%1\">").arg(colour);
        out.replace(m.capturedStart(), m.capturedLength(), tag);
        // The search goes on behind the new tag, whose length differs from the old one's.
        from = m.capturedStart() + tag.size();
    }
    return out.replace(QStringLiteral("</color>"), QStringLiteral("</font>"));
}

TurnamentList::TurnamentList(Clock &clock, Calls calls, QObject *parent)
    : QObject(parent), m_clock(clock), m_calls(std::move(calls))
{ }

TurnamentList::~TurnamentList()
{
    stopRoutines(this);
}

QString TurnamentList::fee() const
{
    return QStringLiteral("₹ %1").arg(m_tournament.registration_fee);
}
QString TurnamentList::prize() const
{
    return QStringLiteral("₹ %1").arg(m_tournament.winning_amount);
}
QString TurnamentList::startTime() const
{
    return m_tournament.start_time_format + QLatin1Char(' ') + m_tournament.start_date_format;
}
QString TurnamentList::maxPlayer() const
{
    return QStringLiteral("%1 / %2").arg(m_tournament.total_participants).arg(m_tournament.max_player);
}

void TurnamentList::SetData(const Tournament &tournament)
{
    m_tournament = tournament;
    m_id = tournament.id;
    if (!tournament.upcoming_round.isEmpty()) {
        StartNextRoundCountdown(tournament.upcoming_round_time, tournament.upcoming_round);
    } else {
        // The server's texts are escaped and the tags around them are not, so just the tags act as
        // markup.
        m_RegistrationDetail = drawColourTags(QStringLiteral("Registration Starts at <color=#ffffffff>")
            + tournament.registration_start_time_format.toHtmlEscaped() + QStringLiteral("</color> ")
            + tournament.registration_start_date_format.toHtmlEscaped());
    }
    // An empty text means no countdown, while "0" gives one that has ended, "Start In: 00:00".
    if (!tournament.start_time_in_second.isEmpty())
        StartCountdown(tournament.start_time_in_second.toInt());
    else
        m_TimeText.clear();
    // Holds for a status without a case below, such as 3; the listed ones set m_enabled
    // themselves.
    m_enabled = tournament.can_register != 0;
    switch (tournament.tournament_status) {
    case 0:
        m_ButtonText = QStringLiteral("Join");
        m_enabled = true;
        break;
    case 1:
        m_ButtonText = QStringLiteral("Joined");
        m_enabled = false;
        m_click = Click::None;
        break;
    case 2:
    case 4:
        m_ButtonText = QStringLiteral("Take Seat");
        m_look = QStringLiteral("green");
        m_enabled = true;
        m_click = Click::TakeSeat;
        break;
    case 5:
        m_ButtonText = drawColourTags(QStringLiteral("<color=#504a49>Expired</color>"));
        m_look = QStringLiteral("grey");
        m_enabled = false;
        m_click = Click::None;
        break;
    default: break;
    }
    // Comes after the switch to override it: a completed tournament with status 5 offers its
    // prizes and is not shown as expired.
    if (tournament.is_completed == 1) {
        m_ButtonText = QStringLiteral("Check Prize");
        // It works, so it is not drawn as an expired one.
        m_look = QStringLiteral("plain");
        m_enabled = true;
        m_click = Click::Prize;
    }
    emit changed();
}

void TurnamentList::joined()
{
    m_ButtonText = QStringLiteral("Joined");
    m_enabled = false;
    m_click = Click::None;
    emit changed();
}

void TurnamentList::pressMain()
{
    if (!m_enabled)
        return;
    const std::function<void(TurnamentList &)> *call = nullptr;
    if (m_click == Click::Join)
        call = &m_calls.join;
    else if (m_click == Click::TakeSeat)
        call = &m_calls.takeSeat;
    else if (m_click == Click::Prize)
        call = &m_calls.prize;
    // `call` stays null for Click::None, and the function it points to may be empty.
    if (call && *call)
        (*call)(*this);
}

void TurnamentList::OpenInfoButton()
{
    if (m_calls.info)
        m_calls.info(*this);
}

QString TurnamentList::FormatTime(double seconds)
{
    // Minutes are not split into hours: 3725 seconds give 62:05.
    const long long minutes = static_cast<long long>(std::floor(seconds / 60));
    const long long rest = static_cast<long long>(std::floor(std::fmod(seconds, 60)));
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

// Each countdown keeps its own value: the start's and the next round's are
// different times.
void TurnamentList::StartCountdown(int seconds)
{
    // A countdown under way takes up the new value at its next step; a second loop would count the
    // same value down twice as fast.
    m_startLeft = seconds;
    if (!m_startRuns)
        startCountdown(*this);
}

void TurnamentList::StartNextRoundCountdown(int seconds, const QString &round)
{
    m_roundLeft = seconds;
    m_round = round;
    if (!m_roundRuns)
        roundCountdown(*this);
}

Routine TurnamentList::startCountdown(TurnamentList &self)
{
    self.m_startRuns = true;
    while (self.m_startLeft > 0) {
        self.m_TimeText = QStringLiteral("Start In: ") + FormatTime(self.m_startLeft);
        emit self.changed();
        co_await self.m_clock.sleep(1000);
        // Counted down before the test, so a countdown from 301 fetches the list after one step,
        // while one from 300 goes to 299 and does not. Rows that start at 300 or less thus do not
        // set off another fetch.
        self.m_startLeft -= 1;
        // Five minutes before the start the seats open: the list is fetched again.
        if (self.m_startLeft == 300 && self.m_calls.refresh)
            self.m_calls.refresh(self);
    }
    // Reached without a wait when the time is zero or less.
    self.m_TimeText = QStringLiteral("Start In: 00:00");
    self.m_startRuns = false;
    emit self.changed();
}

Routine TurnamentList::roundCountdown(TurnamentList &self)
{
    self.m_roundRuns = true;
    while (self.m_roundLeft > 0) {
        // The round's name is escaped because m_RegistrationDetail also carries text with markup.
        self.m_RegistrationDetail = QStringLiteral("Round ") + self.m_round.toHtmlEscaped()
            + QStringLiteral(" Start In : ") + FormatTime(self.m_roundLeft);
        emit self.changed();
        co_await self.m_clock.sleep(1000);
        self.m_roundLeft -= 1;
    }
    self.m_RegistrationDetail = QStringLiteral("Start In: 00:00");
    // Lowered so that the next StartNextRoundCountdown() starts a loop again.
    self.m_roundRuns = false;
    emit self.changed();
}
