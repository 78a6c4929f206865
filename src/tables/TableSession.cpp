/*
 * Holds the socket connection of one table and turns its triggers into status calls. open() builds
 * the manager, binds the fixed events and the handlers registered with on(), and only then
 * connects; a connect sends the seat request. Status requests go through requestStatus to fetch,
 * whose reply has to pass fresh() before statusReady hands it on. The status form reads tableId
 * and gameID when it is built, so a new id has to be stored before the status is asked for.
 */
#include "TableSession.h"

#include "TextBound.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTableSession, "cardroom.tables.session")

namespace {

// The status reply is read by the table into its own record; here it only
// has to be a JSON object.
struct StatusBody
{
};
BOOST_DESCRIBE_STRUCT(StatusBody, (), ())

} // namespace

TableSession::TableSession(Services &services, TableKind kind, QObject *parent)
    : QObject(parent), m_services(services), m_kind(std::move(kind))
{ }

TableSession::~TableSession()
{
    // Routines stop first, since a fetch waiting for its reply works through a reference to this
    // session.
    stopRoutines(this);
    close();
}

void TableSession::on(const QString &event, std::function<void(const QByteArray &)> handler)
{
    m_handlers.append({event, std::move(handler)});
}

void TableSession::open(const QString &seatChoice)
{
    m_seatChoice = seatChoice;
    m_manager = std::make_unique<SocketManager>(
        m_services.config.settings().BaseSocketUrl, m_services.clock, m_services.random);
    SocketNamespace *socket = m_manager->socket(m_kind.ns);
    connect(socket, &SocketNamespace::connected, this, [this] { onConnected(); });
    connect(socket, &SocketNamespace::disconnected, this, [this] { onDisconnected(); });
    connect(socket, &SocketNamespace::connectError, this, [this] { onDisconnected(); });
    socket->onText(QStringLiteral("trigger"), [this](const QByteArray &t) { onTrigger(textbound::fromUtf8(t)); });
    socket->onText(m_kind.timerEvent, [this](const QByteArray &t) { onTimer(textbound::fromUtf8(t)); });
    for (const auto &[event, handler] : m_handlers)
        socket->onText(event, handler);
    m_manager->open();
}

void TableSession::close()
{
    if (!m_manager)
        return;
    m_manager->close();
    // Deletion waits for the event loop, because close() may be reached from a handler that the
    // manager is still calling.
    m_manager.release()->deleteLater();
    m_connected = false;
}

// The token is filled before the id because a missing field is put in front: {boot_value} becomes
// {user_id, token, boot_value}. A record that already names both, such as {user_id, plus, token},
// keeps its order and only gets the values.
json::Fields sessionRecord(json::Fields fields, const QString &userId, const QString &token)
{
    const auto fill = [&fields](const QString &name, const QString &value) {
        for (auto &field : fields) {
            if (field.first == name) {
                field.second = value;
                return;
            }
        }
        fields.prepend({name, value});
    };
    fill(QStringLiteral("token"), token);
    fill(QStringLiteral("user_id"), userId);
    return fields;
}

void TableSession::emitEvent(const QString &event, json::Fields fields)
{
    const json::Fields record =
        sessionRecord(std::move(fields), m_services.config.GetId(), m_services.config.GetToken());
    // Before open() and after close() there is no manager, and the event is dropped.
    if (m_manager)
        m_manager->socket(m_kind.ns)->emitJson(event, json::objectText(record));
}

void TableSession::onConnected()
{
    m_connected = true;
    emit connectionChanged(true);
    emitEvent(m_kind.seatEvent, {{m_kind.seatField, m_seatChoice}});
}

void TableSession::onDisconnected()
{
    m_connected = false;
    emit connectionChanged(false);
}

void TableSession::onTrigger(const QString &text)
{
    if (text != QLatin1String("call_status"))
        gameID = text;
    requestStatus();
}

void TableSession::requestStatus()
{
    if (m_fetches.begin())
        fetch(*this, ++m_requests);
}

Routine TableSession::fetch(TableSession &self, int request)
{
    const auto reply = co_await self.m_services.api.post<StatusBody>(self.m_kind.statusPath, self.statusForm());
    // The slot is given back before the reply is looked at, so a failed call frees it too and a
    // status still owed is asked for.
    if (self.m_fetches.end())
        self.requestStatus();
    if (!reply) {
        qCWarning(lcTableSession).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (!self.fresh(request))
        co_return;
    emit self.statusReady(reply.body);
}

void TableSession::onTimer(const QString &text)
{
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok)
        return;
    chaaltimer = seconds;
    emit timerChanged();
}

Form TableSession::statusForm() const
{
    Form form;
    form.add(QStringLiteral("user_id"), m_services.config.GetId())
        .add(m_kind.tableField, tableId)
        .add(QStringLiteral("game_id"), gameID)
        .add(QStringLiteral("token"), m_services.config.GetToken());
    return form;
}

// Requests are numbered in the order they start. If 5 is answered before 4, applied becomes 5 and
// the reply to 4 is refused, so an older state cannot replace a newer one. A failed call does not
// get here and leaves applied as it was.
bool TableSession::fresh(int request)
{
    if (request < applied)
        return false;
    applied = request;
    return true;
}
