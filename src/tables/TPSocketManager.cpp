/*
 * Follows one teen patti table through a TableSession and turns the status replies into the list
 * of seat maps behind the seats property. open() asks for a seat, the get-table answer supplies
 * the table id that later status calls carry, and a status reply that can be read goes to
 * onStatus, which replaces m_seats as a whole. The seconds of the turn stay in the session; only
 * their change signal is passed on.
 */
#include "TPSocketManager.h"

#include "Json.h"
#include "MoneyText.h"
#include "Pictures.h"
#include "TeenPattiRecords.h"
#include "TeenPattiRules.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTeenPatti)

TPSocketManager::TPSocketManager(Services &services, const TeenPattiData &choice, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_choice(choice),
      m_session(services,
          {QStringLiteral("/teenpatti"), QStringLiteral("get-table"), QStringLiteral("boot_value"),
              QStringLiteral("timer"), QStringLiteral("api/game/status"), QStringLiteral("table_id")})
{
    connect(&m_session, &TableSession::timerChanged, this, &TPSocketManager::timerChanged);
    connect(&m_session, &TableSession::statusReady, this, [this](const QByteArray &reply) {
        if (const auto status = json::parse<TPGameResponseData>(reply))
            onStatus(*status);
    });
}

TPSocketManager::~TPSocketManager()
{
    stopRoutines(this);
}

void TPSocketManager::open()
{
    // Bound before the session opens: TableSession::open attaches the handlers it holds at that
    // moment, so one added later would not hear the answer.
    m_session.on(QStringLiteral("get-table"), [this](const QByteArray &t) { onGetTable(t); });
    m_session.open(m_choice.boot_value);
}

// A refusal is only told: the screen stays.
void TPSocketManager::onGetTable(const QByteArray &text)
{
    const auto reply = json::parse<TPApiResponse>(text);
    if (!reply) {
        qCWarning(lcTeenPatti) << "a get-table reply that cannot be read";
        return;
    }
    if (reply->code == 406)
        m_services.toasts.show(reply->message, 3000);
    else if (!reply->table_data.isEmpty())
        m_session.tableId = reply->table_data.first().table_id;
}

// With no placement from teenpatti::seats another scene opens and m_seats keeps its last value.
void TPSocketManager::onStatus(const TPGameResponseData &status)
{
    const auto placement = teenpatti::seats(status, m_services.config.GetId());
    if (!placement) {
        m_services.scenes.open(QStringLiteral("DODAvudEduz"));
        return;
    }
    QVariantList seats;
    for (const TPUserData &row : *placement) {
        QVariantMap seat;
        // An id of "0" or an empty one marks a free seat. The map of a free seat holds "occupied"
        // alone, so a reader has to test that before asking for the name or the balance.
        const bool occupied = row.user_id != QLatin1String("0") && !row.user_id.isEmpty();
        seat.insert(QStringLiteral("occupied"), occupied);
        if (occupied) {
            seat.insert(QStringLiteral("userId"), row.user_id);
            seat.insert(QStringLiteral("name"), row.name);
            seat.insert(QStringLiteral("balance"), money::FormatNumber(row.wallet));
            seat.insert(QStringLiteral("picture"),
                row.profile_pic.isEmpty()
                    ? QString()
                    : m_services.pictures.address(Pictures::Folder::Post, row.profile_pic).toString());
            // The seat whose turn it is shows its timer, as at the full table.
            seat.insert(QStringLiteral("turn"), status.game_status == 1 && status.chaal == row.user_id);
        }
        seats.append(seat);
    }
    m_seats = seats;
    emit seatsChanged();
}
