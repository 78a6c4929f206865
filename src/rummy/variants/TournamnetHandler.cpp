/*
 * Fetches the tournaments, keeps one TurnamentList per entry, and carries out what the rows'
 * buttons ask for. A press goes from the row through the functions made by calls() into a routine,
 * which waits for the server, changes the state that QML reads and sends its signal. A join, or a
 * countdown nearing its end, leads back to GetTurnamentsList(), and the new list replaces the
 * rows. The routines hold a reference to the handler, so they have to end before it does.
 */
#include "TournamnetHandler.h"

#include "Json.h"

#include <QDate>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTournament, "cardroom.rummy.tournament")

namespace {
CallOptions onSocketBase()
{
    CallOptions options;
    options.base = Base::Socket;
    return options;
}

// An entry takes its fee: it goes once at a time.
CallOptions entryOnce()
{
    CallOptions options = onSocketBase();
    options.once = true;
    return options;
}
} // namespace

TournamnetHandler::TournamnetHandler(Services &services, QObject *parent) : Scene(parent), m_services(services) { }

TournamnetHandler::~TournamnetHandler()
{
    // Comes before the rows are deleted, since a waiting routine would come back to them.
    stopRoutines(this);
    qDeleteAll(m_LocalList);
}

void TournamnetHandler::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    GetTurnamentsList();
}

QVariantList TournamnetHandler::rows() const
{
    QVariantList out;
    for (TurnamentList *row : m_LocalList)
        out.append(QVariant::fromValue(row));
    return out;
}

void TournamnetHandler::GetTurnamentsList()
{
    list(*this);
}

TurnamentList::Calls TournamnetHandler::calls()
{
    // The functions capture the handler, so the rows must not outlive it; they are its children.
    TurnamentList::Calls c;
    c.join = [this](TurnamentList &row) { participate(*this, row.tournamentId()); };
    c.info = [this](TurnamentList &row) { info(*this, row.tournamentId()); };
    c.prize = [this](TurnamentList &row) { winners(*this, row.tournamentId()); };
    c.refresh = [this](TurnamentList &) { GetTurnamentsList(); };
    c.takeSeat = [this](TurnamentList &row) {
        // open() is given just the scene's name, so the chosen id is put in the config, and saved,
        // first.
        m_services.config.setText("m_id", QString::number(row.tournamentId()));
        m_services.config.save();
        m_services.scenes.open(QStringLiteral("Tournament_Rummy"));
    };
    return c;
}

void TournamnetHandler::rebuild(const QList<Tournament> &tournaments)
{
    // The old rows may be in the middle of a countdown step; they go once it returns.
    for (TurnamentList *row : m_LocalList) {
        stopRoutines(row);
        row->deleteLater();
    }
    m_LocalList.clear();
    for (const Tournament &t : tournaments) {
        auto *row = new TurnamentList(m_services.clock, calls(), this);
        m_LocalList.append(row);
        row->SetData(t);
    }
    // Sent once the new rows hold their data, so QML does not read half a list.
    emit rowsChanged();
}

Routine TournamnetHandler::list(TournamnetHandler &self)
{
    const Form form = self.m_services.api.signedIn();
    const auto reply = co_await self.m_services.api.post<TournamentListResponse>(
        QStringLiteral("api/rummy-tournament"), form, onSocketBase());
    // On failure the rows shown before stay.
    if (!reply) {
        qCWarning(lcTournament).noquote() << QStringLiteral("list: ") + reply.error;
        co_return;
    }
    self.rebuild(reply->tournaments);
}

Routine TournamnetHandler::participate(TournamnetHandler &self, int id)
{
    Form form = self.m_services.api.signedIn();
    form.add(QStringLiteral("tournament_id"), QString::number(id));
    const auto reply = co_await self.m_services.api.post<TournamentParticipateResponse>(
        QStringLiteral("api/rummy-tournament/participate"), form, entryOnce());
    if (!reply)
        co_return;
    // A refusal is a readable reply with another code; its message is shown to the player.
    if (reply->code != 200) {
        self.m_services.toasts.show(reply->message, 3000);
        co_return;
    }
    // The row turns to Joined before the new list arrives, so a second press does nothing. It is
    // looked up by id, as the rows may have been rebuilt during the wait.
    for (TurnamentList *row : self.m_LocalList) {
        if (row->tournamentId() == id)
            row->joined();
    }
    self.GetTurnamentsList();
}

Routine TournamnetHandler::info(TournamnetHandler &self, int id)
{
    Form form;
    form.add(QStringLiteral("tournament_id"), QString::number(id));
    const auto reply = co_await self.m_services.api.post<Tournament_Info>(
        QStringLiteral("api/rummy-tournament/info"), form, onSocketBase());
    if (!reply)
        co_return;
    // Returning here leaves the info panel as it was.
    if (!reply->tournament) {
        qCInfo(lcTournament) << "info reply without a tournament";
        co_return;
    }
    self.SetInfoData(*reply->tournament);
}

void TournamnetHandler::SetInfoData(const TournamentInfo &info)
{
    // Filled from scratch and announced by one signal at the end, so the lists and the texts
    // change together.
    m_roundRows.clear();
    m_prizeRows.clear();
    for (const Round &r : info.rounds) {
        m_roundRows.append(QVariantMap{{QStringLiteral("title"), QStringLiteral("%1 Positions").arg(r.round)},
            {QStringLiteral("time"), r.start_time}});
    }
    for (const Prize &p : info.prizes) {
        // From 1 to 1 gives "1 Position", from 4 to 10 gives "4-10 Positions".
        const QString place = p.to_position == 1
            ? QStringLiteral("%1 Position").arg(p.from_position)
            : QStringLiteral("%1-%2 Positions").arg(p.from_position).arg(p.to_position);
        // The price is escaped before the colour tag goes round it, so a < in it shows as text.
        m_prizeRows.append(QVariantMap{{QStringLiteral("place"), place},
            {QStringLiteral("price"),
                drawColourTags(QStringLiteral("<color=#363332>₹ ") + p.winning_price.toHtmlEscaped()
                    + QStringLiteral("</color>"))},
            {QStringLiteral("players"), p.players}});
    }
    m_infoShown = true;
    const QDate date = QDate::fromString(info.start_date, QStringLiteral("yyyy-MM-dd"));
    if (date.isValid())
        m_startDate = date.toString(QStringLiteral("dd-MM-yyyy"));
    m_registrationFee = QStringLiteral("₹ %1").arg(info.registration_fee);
    m_winAmount = QStringLiteral("₹ %1").arg(info.winning_amount);
    m_maximumPlayer = QString::number(info.max_player);
    emit infoChanged();
}

void TournamnetHandler::SetButtonState(bool isRoundMode)
{
    m_roundMode = isRoundMode;
    emit infoChanged();
}

void TournamnetHandler::setInfoShown(bool shown)
{
    m_infoShown = shown;
    emit infoChanged();
}

Routine TournamnetHandler::winners(TournamnetHandler &self, int id)
{
    // Emptied and announced before the wait, so the winners of another tournament do not stay on
    // view.
    self.m_winnerRows.clear();
    emit self.winnersChanged();
    const QUrl url =
        self.m_services.api.address(QStringLiteral("api/rummy-tournament/winners/%1").arg(id), Base::Socket);
    const HttpResult result = co_await self.m_services.api.download(url);
    if (!result.ok) {
        qCWarning(lcTournament).noquote() << QStringLiteral("winners: ") + result.error;
        co_return;
    }
    // download() hands back the raw body, so it is parsed here, where post() gives the other calls
    // a typed reply.
    const auto reply = json::parse<winResponse>(result.body);
    if (!reply) {
        qCWarning(lcTournament) << "unreadable winners reply";
        co_return;
    }
    for (const Winner &w : reply->winners) {
        // Fifteen significant digits keep a large amount written out: 1500000, and not 1.5e+06 as
        // the default of six would give.
        self.m_winnerRows.append(QVariantMap{{QStringLiteral("name"), w.user_name},
            {QStringLiteral("position"), QString::number(w.position)},
            {QStringLiteral("amount"), QString::number(w.amount, 'g', 15)}});
    }
    // Set after a readable reply, so a failed call does not open the list.
    self.m_winnersShown = true;
    emit self.winnersChanged();
}

void TournamnetHandler::setWinnersShown(bool shown)
{
    m_winnersShown = shown;
    emit winnersChanged();
}

void TournamnetHandler::OnCloseTournamtes()
{
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}
