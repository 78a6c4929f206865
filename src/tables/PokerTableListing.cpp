/*
 * Fetches the poker rooms and turns them into rows for QML. Each press of ClickPocker() empties
 * the list and starts a numbered request; list() fills it when the reply comes. Joining a row
 * stores that room's blind in the shared choice and opens the table scene.
 */
#include "PokerTableListing.h"

#include "MoneyText.h"
#include "Pictures.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPoker)

PokerTableListing::PokerTableListing(Services &services, PokerData &data, QObject *parent)
    : Scene(parent), m_services(services), m_data(data)
{ }

PokerTableListing::~PokerTableListing()
{
    // A request may still be waiting for its reply and holds a reference to this scene.
    stopRoutines(this);
}

void PokerTableListing::ClickPocker()
{
    // A reply to an earlier press is dropped, so the rows never double.
    ++m_request;
    m_rooms.clear();
    m_blind1valuelist.clear();
    m_busy = true;
    emit roomsChanged();
    list(*this, m_request);
}

Routine PokerTableListing::list(PokerTableListing &self, int request)
{
    Services &s = self.m_services;
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId()).add(QStringLiteral("token"), s.config.GetToken());
    const auto reply = co_await s.api.post<PokerRoomData>(QStringLiteral("api/poker/get_table_master"), form);
    // A newer press has raised m_request during the wait. Leaving before any change keeps the busy
    // flag and the rows for the newer reply.
    if (request != self.m_request)
        co_return;
    self.m_busy = false;
    if (!reply) {
        qCWarning(lcPoker).noquote() << QStringLiteral("Error: ") + reply.error;
        emit self.roomsChanged();
        co_return;
    }
    if (reply->code == 205) {
        // Seated already: back to that table, with the last room's blind.
        s.scenes.open(QStringLiteral("GamePlay"));
        co_return;
    }
    if (reply->code == 200)
        for (const PokerRoom &room : reply->table_data) {
            // Appended in step with m_rooms, so that a row number from QML finds its blind here.
            self.m_blind1valuelist.append(room.blind_1);
            QVariantMap row;
            row.insert(QStringLiteral("picture"),
                room.image.isEmpty() ? QString() : s.pictures.address(Pictures::Folder::Post, room.image).toString());
            row.insert(QStringLiteral("city"), room.city);
            const QString bet = QStringLiteral("Bet starts from ") + money::FormatNumber(room.boot_value);
            row.insert(QStringLiteral("bet"), bet);
            self.m_rooms.append(row);
        }
    emit self.roomsChanged();
}

void PokerTableListing::Pokerscene(int row)
{
    // The list is empty while a request runs, so a late press on an old row ends here.
    if (row < 0 || row >= m_blind1valuelist.size())
        return;
    m_services.sound.PlayButtonSound();
    // Stored before the scene opens, since the table copies its choice when it is built.
    m_data.Blind1_Value = m_blind1valuelist.at(row);
    m_services.scenes.open(QStringLiteral("GamePlay"));
}

void PokerTableListing::OnLoadMainMenu()
{
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}
