/*
 * Fetches the table list and keeps it as rows of text for the view. Entering the scene or pressing
 * again clears the rows and starts list(), which fills them when its reply comes. Picking a row
 * writes its boot value to the shared TeenPattiData before the table scene opens, because that
 * scene is built from the same data.
 */
#include "TeenPattiGetTable.h"

#include "TeenPattiRecords.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTeenPatti, "cardroom.teenpatti")

TeenPattiGetTable::TeenPattiGetTable(Services &services, TeenPattiData &data, QObject *parent)
    : Scene(parent), m_services(services), m_data(data)
{ }

TeenPattiGetTable::~TeenPattiGetTable()
{
    // list() holds a reference to this object across its co_await, so it must not resume once the
    // members are gone.
    stopRoutines(this);
}

QVariantList TeenPattiGetTable::rows() const
{
    QVariantList out;
    for (const QStringList &row : m_rows)
        out.append(QVariant(row));
    return out;
}

void TeenPattiGetTable::OnTeenPattiClick()
{
    // A reply to an earlier press is dropped, so the rows never double.
    ++m_request;
    m_rows.clear();
    m_busy = true;
    emit rowsChanged();
    list(*this, m_request);
}

Routine TeenPattiGetTable::list(TeenPattiGetTable &self, int request)
{
    Services &s = self.m_services;
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("no_of_players"), QStringLiteral("5"))
        .add(QStringLiteral("token"), s.config.GetToken());
    const auto reply = co_await s.api.post<TeenPattiResponseData>(QStringLiteral("api/game/get_table_master"), form);
    // After two quick presses the first reply carries 1 while m_request is 2, so it leaves busy
    // set for the second.
    if (request != self.m_request)
        co_return;
    self.m_busy = false;
    if (!reply) {
        qCDebug(lcTeenPatti).noquote() << QStringLiteral("Error: ") + reply.error;
        emit self.rowsChanged();
        co_return;
    }
    if (reply->message == QLatin1String("You are Already On Table")) {
        // The server seats the player at his table again, whatever its boot.
        self.m_data.boot_value = QStringLiteral("10");
        s.scenes.open(QStringLiteral("TeenPatti_GamePlay"));
    }
    // The boot value must stay in column 0, where rummyscene() reads it back by position.
    for (const TeenPattiTableData &t : reply->table_data)
        self.m_rows.append({t.boot_value, t.min_amount, t.pot_limit, t.online_members});
    emit self.rowsChanged();
}

void TeenPattiGetTable::rummyscene(int row)
{
    // A refresh may have emptied the rows since the view drew them.
    if (row < 0 || row >= m_rows.size())
        return;
    m_services.sound.PlayButtonSound();
    m_data.boot_value = m_rows.at(row).at(0);
    m_services.scenes.open(QStringLiteral("TeenPatti_GamePlay"));
}

void TeenPattiGetTable::OnLoadMainMenu()
{
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}

void TeenPattiGetTable::openPanel(const QString &name)
{
    m_services.panels.open(name);
}
