/*
 * Runs the lobby where a player picks a stake and a number of players for deal rummy. On entry it
 * asks the server whether he is already seated, and if so opens his table without asking for a
 * choice. Otherwise the two selections are kept here and in the shared data, which carries them
 * beyond this lobby. Choosing the number of players also starts the game, so the stake has to be
 * chosen first.
 */
#include "DealRoundManager.h"

#include "Json.h"

#include <QLoggingCategory>
#include <QTimer>
#include <boost/describe.hpp>

Q_LOGGING_CATEGORY(lcDealLobby, "cardroom.rummy.deal")

namespace {
struct DealTableEntry
{
    QString table_id, user_id, boot_value;
};
BOOST_DESCRIBE_STRUCT(DealTableEntry, (), (table_id, user_id, boot_value))

struct DealTableData
{
    QString message;
    QList<DealTableEntry> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(DealTableData, (), (message, table_data, code))

const QString Table = QStringLiteral("DealRummy");
} // namespace

DealRoundManager::DealRoundManager(Services &services, DRummy_Data &data, QObject *parent)
    : Scene(parent), m_services(services), m_data(data)
{ }

DealRoundManager::~DealRoundManager()
{
    // The routines hold a reference to this object across their waits, so they are stopped before
    // it goes.
    stopRoutines(this);
}

QStringList DealRoundManager::boots() const
{
    return {QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("500")};
}

QStringList DealRoundManager::playerCounts() const
{
    return {QStringLiteral("2"), QStringLiteral("6")};
}

void DealRoundManager::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    DealPostRequestcheckfortable(*this);
}

// A seated player returns to his table, always as one of two.
Routine DealRoundManager::DealPostRequestcheckfortable(DealRoundManager &self)
{
    const Form form = self.m_services.api.signedIn();
    const auto reply =
        co_await self.m_services.api.post<DealTableData>(QStringLiteral("api/RummyDeal/get_table_master"), form);
    if (!reply) {
        qCWarning(lcDealLobby).noquote() << QStringLiteral("seated check: ") + reply.error;
        co_return;
    }
    // Only code 205 means seated; after any other code the lobby stays open for a choice.
    if (reply->code != 205)
        co_return;
    if (reply->table_data.isEmpty()) {
        qCInfo(lcDealLobby) << "seated reply without a table";
        co_return;
    }
    // Only the stake is taken from the reply, and it must be stored before the table opens.
    self.m_data.boot_value = reply->table_data.first().boot_value;
    self.m_data.no_of_players = QStringLiteral("2");
    self.openTable();
}

void DealRoundManager::DealSelectButton(const QString &bootvalue)
{
    m_boot = bootvalue;
    m_data.boot_value = bootvalue;
    emit choiceChanged();
}

void DealRoundManager::DealSelectnoofplayersButton(const QString &playernumber)
{
    m_playerNo = playernumber;
    m_data.no_of_players = playernumber;
    emit choiceChanged();
    startLater(*this);
}

Routine DealRoundManager::startLater(DealRoundManager &self)
{
    co_await self.m_services.clock.sleep(200);
    self.startdealrummy();
}

void DealRoundManager::startdealrummy()
{
    // The shared data may still hold values from elsewhere, so the lobby's own two choices must be
    // filled as well.
    if (m_boot.isEmpty() || m_data.boot_value.isEmpty() || m_playerNo.isEmpty() || m_data.no_of_players.isEmpty()) {
        m_services.toasts.show(QStringLiteral("Please Select Rounds"), 3000);
        return;
    }
    openTable();
}

// After the routine that asks for it has returned: on the table list's deal
// panel the change of scene ends this lobby and its routines at once.
void DealRoundManager::openTable()
{
    // Given this object as context, the timer does not fire if the lobby is destroyed first.
    QTimer::singleShot(0, this, [this] { m_services.scenes.open(Table); });
}

void DealRoundManager::LoadHomeScene()
{
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}
