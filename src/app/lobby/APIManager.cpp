/*
 * Drives the table list: the lobby name selects a family, the family supplies the tab, panel and
 * request path, and the reply becomes rows, a jump to a seat already held, or a toast. A change of
 * lobby or player count ends in SendLobbyRequest, which clears the old list and starts listRequest
 * as a coroutine. Since replies can arrive late, m_request numbers the lists and only the newest
 * may change the screen. seatedCheck sends the same form without needing a list object.
 */
#include "APIManager.h"

#include "Records.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTables, "cardroom.tables")

namespace {

Form listForm(Services &services, const QString &Playernumber)
{
    Form form;
    form.add(QStringLiteral("user_id"), services.config.GetId())
        .add(QStringLiteral("no_of_players"), Playernumber)
        .add(QStringLiteral("token"), services.config.GetToken());
    return form;
}

// The 205 steps; false when the reply names no seat.
bool goToSeat(Services &services, TableChoices &choices, const QString &lobbyname, const QByteArray &body)
{
    const auto seated = json::parse<TableDataifalready>(body);
    // A body that does not parse and a seat without a scene both end as an empty name, so one test
    // covers the two.
    const QString scene = seated ? tablelist::alreadySeated(lobbyname, *seated, choices) : QString();
    if (scene.isEmpty())
        return false;
    services.scenes.open(scene);
    return true;
}

} // namespace

APIManager::APIManager(
    Services &services, TableChoices &choices, QString family, const HomeHooks *hooks, QObject *parent)
    : Scene(parent), m_services(services), m_choices(choices), m_first(std::move(family)), m_hooks(hooks)
{ }

// A fresh panel object each time, so that its list loads on opening.
void APIManager::openPanel()
{
    // The old object outlives the view that still shows it.
    if (m_panelObject)
        m_panelObject->deleteLater();
    // Reset before the lookup, so that a family without a panel leaves a null pointer and not the
    // object now waiting to be deleted.
    m_panelObject = nullptr;
    m_panelView.clear();
    if (m_hooks) {
        const auto found = m_hooks->panels.find(m_panel);
        if (found != m_hooks->panels.end()) {
            m_panelObject = found->second.make(this);
            m_panelView = found->second.view;
        }
    }
    // Announced before enter, so that the view can already hold the new object when it starts to
    // load.
    emit panelChanged();
    if (m_panelObject)
        m_panelObject->enter();
}

void APIManager::enter()
{
    SetLobbyName(m_first);
}

QVariantList APIManager::rows() const
{
    QVariantList out;
    for (const QStringList &row : m_rows)
        out.append(QVariant(row));
    return out;
}

void APIManager::clearRows()
{
    // A new number makes the reply still awaited stale. That reply will return without touching
    // the busy flag, so the flag has to be dropped here.
    ++m_request;
    m_busy = false;
    m_rows.clear();
    emit rowsChanged();
}

void APIManager::setRows(QList<QStringList> rows)
{
    m_rows = std::move(rows);
    emit rowsChanged();
}

void APIManager::SetLobbyName(const QString &Name)
{
    clearRows();
    m_lobbyname = Name;
    m_Playernumber = QStringLiteral("2");
    emit changed();
    SendLobbyRequest();
}

void APIManager::playerselectbutton(const QString &players)
{
    m_Playernumber = players;
    emit changed();
    SendLobbyRequest();
}

void APIManager::SendLobbyRequest()
{
    // Clearing comes before the player check, so a refused count also empties the list and
    // discards the reply still on its way.
    clearRows();
    if (m_Playernumber.isEmpty() || m_Playernumber == QLatin1String("0")) {
        m_services.toasts.show(QStringLiteral("Please Select Players"), 3000);
        return;
    }
    m_panel.clear();
    m_playerBar = false;
    const tablelist::Family *family = tablelist::family(m_lobbyname);
    if (family) {
        // Unlike the panel and the player bar, the tab is not reset: a family that names none
        // leaves the previous tab selected.
        if (!family->tab.isEmpty())
            m_tab = family->tab;
        m_panel = family->panel;
        m_playerBar = family->playerBar;
    }
    emit changed();
    openPanel();
    // Deal rummy chooses its table in the deal lobby's own panel.
    if (m_panel == QLatin1String("Deal"))
        m_services.panels.open(QStringLiteral("DealLobby"));
    // An unknown lobby name or a family without a path sends nothing, and the list stays empty.
    if (family && !family->path.isEmpty())
        listRequest(*this, *family);
}

// The family is taken by value so that the coroutine keeps its own copy across the wait for the
// reply.
Routine APIManager::listRequest(APIManager &self, tablelist::Family family)
{
    Services &s = self.m_services;
    const int request = self.m_request;
    self.m_busy = true;
    emit self.rowsChanged();
    const Form form = listForm(s, self.m_Playernumber);
    const QString players = self.m_Playernumber;
    const auto reply = co_await s.api.post<messageprint>(family.path, form);
    // If request 4 is waiting when the player picks another count, m_request becomes 5 and the
    // reply to 4 stops here. The busy flag is left alone because it now belongs to request 5.
    if (request != self.m_request)
        co_return;
    self.m_busy = false;
    emit self.rowsChanged();
    if (!reply) {
        qCWarning(lcTables).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (reply->code == 200) {
        // The reply's shape depends on the family, and a lobby other than Pool and Rummy is read
        // as a ludo list. A body that does not parse leaves the list empty, as it was cleared
        // before the request.
        if (family.lobbyname == QLatin1String("Pool")) {
            if (const auto pool = json::parse<PoolResponseData>(reply.body))
                self.setRows(tablelist::poolRows(*pool));
        } else if (family.lobbyname == QLatin1String("Rummy")) {
            if (const auto point = json::parse<ResponseData>(reply.body))
                self.setRows(tablelist::pointRows(*point, players));
        } else if (const auto ludo = json::parse<LudoRoot>(reply.body)) {
            self.setRows(tablelist::ludoRows(*ludo));
        }
    } else if (reply->code == 205 && family.followsSeat) {
        goToSeat(s, self.m_choices, family.lobbyname, reply.body);
    } else if (reply->code == 406 && family.showsRefusal) {
        s.toasts.show(reply->message, 3000);
    }
}

void APIManager::join(int row)
{
    // The view passes the row number, and the list may have been cleared since it was drawn, so a
    // number outside the current rows is ignored.
    if (row < 0 || row >= m_rows.size())
        return;
    const QString scene = tablelist::join(m_lobbyname, m_rows.at(row), m_Playernumber, m_choices);
    if (!scene.isEmpty())
        m_services.scenes.open(scene);
}

void APIManager::homescene()
{
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}

Routine APIManager::seatedCheck(
    [[maybe_unused]] QObject &owner, Services &services, TableChoices &choices, QString lobbyname, QString Playernumber)
{
    const tablelist::Family *family = tablelist::family(lobbyname);
    // A family that does not follow seats is never asked about, which saves the request.
    if (!family || !family->followsSeat)
        co_return;
    const Form form = listForm(services, Playernumber);
    const auto reply = co_await services.api.post<messageprint>(family->path, form);
    // A failed request ends without a log line or toast, and a 200 is passed over below because
    // there is no list to fill.
    if (!reply)
        co_return;
    if (reply->code == 205)
        goToSeat(services, choices, lobbyname, reply.body);
    else if (reply->code == 406 && family->showsRefusal)
        services.toasts.show(reply->message, 3000);
}
