/*
 * Talks to the operator in coroutines: each one posts a form, is suspended until the reply comes,
 * and then updates the menu through self. Replies may come late or out of order, so the table list
 * and the statement carry a request number that must still be the latest when the reply arrives. A
 * table tap is held back by m_tapping instead, so only one is under way at a time. Failures are
 * logged, and the rest of the work is given up except where opening() received an answer it could
 * not read.
 */
#include "InitMenuScript.h"

#include "LudoRecords.h"
#include "Records.h"
#include "Services.h"

#include <QLoggingCategory>

// The category itself is defined in InitMenuScript.cpp.
Q_DECLARE_LOGGING_CATEGORY(lcLudoMenu)

// The menu's operator calls: the leave on opening, the table list, a table
// tap and the statement.
namespace ludo {

// The tables are asked for only after the leave has been dealt with, so the two calls never
// overlap on opening.
Routine InitMenuScript::opening(InitMenuScript &self)
{
    Services &s = self.m_services;
    const Form form = RoomServiceManager::roomCall(s.config, s.config.GetRoomCode());
    const auto reply = co_await s.api.post<messageprint>(QStringLiteral("api/Ludo/leave_table_kelvara"), form);
    // A failure with a body means the operator did answer, so the tables are still loaded. Without
    // a body there was no answer, and the menu stays without a list.
    if (!reply && !reply.body.isEmpty()) {
        qCDebug(lcLudoMenu).noquote() << reply.error; // answered, though not as a record
    } else if (!reply) {
        qCDebug(lcLudoMenu).noquote() << reply.error;
        co_return;
    }
    self.ShowGameConfiguration(2);
}

Routine InitMenuScript::listTables(InitMenuScript &self, int request)
{
    Services &s = self.m_services;
    // Clearing before the call means that a failed request leaves an empty list, not old tables.
    self.m_tables.clear();
    emit self.tablesChanged();
    const auto reply =
        co_await s.api.post<LudoTableResponse>(QStringLiteral("api/Ludo/get_table_master_kelvara"), s.api.signedIn());
    // If request 2 starts while 1 is waiting, reply 1 stops here. Without this check both replies
    // would append their rows and tables would appear twice.
    if (request != self.m_tableRequest)
        co_return;
    if (!reply) {
        qCDebug(lcLudoMenu).noquote() << reply.error;
        co_return;
    }
    for (const LudoTableData &table : reply->table_data)
        self.m_tables.append(QVariantMap{{QStringLiteral("id"), table.id}, {QStringLiteral("boot"), table.boot_value},
            {QStringLiteral("members"), table.online_members}});
    emit self.tablesChanged();
}

void InitMenuScript::gettablebuttonclick(const QString &bootValue)
{
    // A tap is dropped while an earlier one awaits its reply or a match is already being set up.
    if (m_tapping || m_session.manager().matching())
        return;
    m_services.sound.PlayButtonSound();
    tableTap(*this, bootValue);
}

// The boot value is taken by copy because the coroutine uses it after the await, when the caller's
// string may be gone.
Routine InitMenuScript::tableTap(InitMenuScript &self, QString bootValue)
{
    Services &s = self.m_services;
    self.m_tapping = true;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("boot_value"), bootValue);
    const auto reply = co_await s.api.post<LudoPlayResponse>(QStringLiteral("api/Ludo/get_table_ludo_kelvara"), form);
    // Reset before any of the returns below, so a failed or empty reply does not leave the tables
    // blocked.
    self.m_tapping = false;
    if (!reply) {
        qCDebug(lcLudoMenu).noquote() << reply.error;
        co_return;
    }
    if (reply->room_code.isEmpty()) {
        s.toasts.show(reply->message.isEmpty() ? QStringLiteral("No table") : reply->message);
        co_return;
    }
    // The tap decides the whole room: its amount, a private room, the classic rules.
    LudoMatch &match = self.m_session.match();
    // These fields are set before startGame(), which reads the stake, the type and the room name
    // from the match.
    match.payoutCoins = bootValue.toInt();
    match.type = GameType::Private;
    match.mode = ModeKind::Classic;
    match.roomName = reply->room_code;
    // For a new room joinedById has to be false, since that is what makes startGame() create it.
    if (reply->action == QLatin1String("create")) {
        match.joinedById = false;
        self.startGame();
        co_return;
    }
    // Any other action means the room should already exist. Only a join under way goes on to
    // startGame(); the other two results end in a message.
    switch (self.m_session.manager().JoinPrivateRoom(reply->room_code)) {
    case RoomServiceManager::Entry::NotListed: s.toasts.show(QStringLiteral("The table is not open yet")); break;
    case RoomServiceManager::Entry::TooPoor: self.showLowBalance(); break;
    case RoomServiceManager::Entry::Joining: self.startGame(); break;
    }
}

void InitMenuScript::showstatement()
{
    m_services.sound.PlayButtonSound();
    // Each request takes a new number, which makes the reply to an earlier one outdated.
    fetchStatement(*this, ++m_statementRequest);
}

Routine InitMenuScript::fetchStatement(InitMenuScript &self, int request)
{
    Services &s = self.m_services;
    const auto reply = co_await s.api.post<LudoResponse>(QStringLiteral("api/Ludo/Statement"), s.api.signedIn());
    if (request != self.m_statementRequest)
        co_return;
    if (!reply) {
        qCDebug(lcLudoMenu).noquote() << reply.error;
        co_return;
    }
    // Every opening shows the rows once.
    self.m_statement.clear();
    for (const LudoTransaction &row : reply->data)
        self.m_statement.append(QVariantMap{{QStringLiteral("id"), row.id}, {QStringLiteral("source"), row.source_id},
            {QStringLiteral("amount"), row.amount}, {QStringLiteral("wallet"), row.current_wallet},
            {QStringLiteral("date"), row.added_date}});
    // The window opens only once the rows are in, so a failed request does not show an empty
    // statement.
    self.m_statementShown = true;
    emit self.statementChanged();
}

void InitMenuScript::closestatement()
{
    // Raising the number outdates a request still under way, so its late reply cannot open the
    // window again.
    ++m_statementRequest;
    m_statement.clear();
    m_statementShown = false;
    emit statementChanged();
}

} // namespace ludo
