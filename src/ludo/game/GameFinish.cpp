#include "GameGUIController.h"

#include "LogFilter.h"
#include "LudoGameRecords.h"

#include "ProfileRequest.h"
#include "Records.h"
#include "Services.h"

#include <QJsonObject>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLudoBoard)

// The end of a match here: the place report, the finish window and the way
// back to the home screen.

namespace ludo {

Routine GameGUIController::winReport(GameGUIController &self)
{
    Services &s = self.m_session.services();
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("token"), s.config.GetToken())
        .add(QStringLiteral("room_code"), s.config.GetRoomCode());
    const auto reply = co_await s.api.post<LudoWinResponseData>(QStringLiteral("api/Ludo/make_winner_kelvara"), form);
    if (!reply) {
        qCInfo(lcLudoBoard).noquote() << QStringLiteral("RES_Value + WinGameAPI Error ") + reply.error;
        co_return;
    }
    if (!reply->games) {
        qCInfo(lcLudoBoard) << "the win report's reply carries no amounts";
        co_return;
    }
    self.showFinishWindow(reply->games->user_winning_amt, reply->games->user_winning_amt_2);
}

void GameGUIController::showFinishWindow(const QString &first, const QString &second)
{
    if (m_finishActive)
        return;
    m_finishActive = true;
    m_play->halt();
    const Match &match = m_play->match();
    QVariantList rows;
    bool secondPrize = second != QLatin1String("0");
    const auto row = [&](int seat, int place) {
        if (rows.size() == 1 && place == 0)
            secondPrize = false; // a player who did not finish wins nothing
        rows.append(QVariantMap{{QStringLiteral("name"), match.players().at(seat).name},
            {QStringLiteral("avatar"), m_seatViews.at(seat).avatar}, {QStringLiteral("own"), seat == match.myIndex()},
            {QStringLiteral("place"), place}});
    };
    for (int i = 0; i < match.finishOrder().size(); ++i)
        row(match.finishOrder().at(i), i + 1);
    int others = 0;
    for (int seat = 0; seat < match.seatCount(); ++seat)
        others += match.isActive(seat) ? 1 : 0;
    for (int seat = 0; seat < match.seatCount(); ++seat)
        if (match.isActive(seat))
            row(seat, others >= 2 ? 0 : int(rows.size()) + 1);
    m_finish = {{QStringLiteral("shown"), true}, {QStringLiteral("rows"), rows}, {QStringLiteral("first"), first},
        {QStringLiteral("second"), second}, {QStringLiteral("secondShown"), secondPrize}};
    m_clockSeat = -1;
    emit clockChanged();
    emit finishChanged();
}

void GameGUIController::TIPButton()
{
    m_tipShown = !m_tipShown;
    emit finishChanged();
}

// The leave button works at any moment, after finishing too: places three
// and four, and a failed report, have no other way out.
void GameGUIController::LeaveGame(bool)
{
    if (m_leaving)
        return;
    m_leaving = true;
    emit leavingChanged();
    leaveTable(*this);
}

// The operator hears of the leave first; the balance read after it is the
// one the home shows. Either call failing keeps the player on the board.
Routine GameGUIController::leaveTable(GameGUIController &self)
{
    Services &s = self.m_session.services();
    const Form form = RoomServiceManager::roomCall(s.config, s.config.GetRoomCode());
    const auto leave = co_await s.api.post<messageprint>(QStringLiteral("api/Ludo/leave_table_kelvara"), form);
    if (!leave.delivered) {
        qCInfo(lcLudoBoard).noquote() << QStringLiteral("RES_Value + leave Room Error ") + leave.error;
        self.stayOnBoard();
        co_return;
    }
    qCDebug(lcLudoBoard).noquote() << QStringLiteral("RES_Value + Response leave Room : ")
            + logfilter::excerpt(leave.body);
    const auto reply = co_await profile::request(s.api, QStringLiteral("1"));
    const UserDatum *user = reply ? profile::userOf(*reply) : nullptr;
    if (!user) {
        qCInfo(lcLudoBoard).noquote() << QStringLiteral("RES_Value + error ") + reply.error;
        self.stayOnBoard();
        co_return;
    }
    s.config.SetWallet(user->wallet);
    s.config.save();
    self.left();
}

void GameGUIController::stayOnBoard()
{
    m_session.services().toasts.show(QStringLiteral("Could not leave the table, please try again"));
    m_leaving = false;
    emit leavingChanged();
}

void GameGUIController::left()
{
    Services &s = m_session.services();
    // No games counted yet reads as one, as the menu's rate prompt counts them.
    Store &store = s.config.store();
    const int played = store.contains(QStringLiteral("GamesPlayed")) ? store.integer(QStringLiteral("GamesPlayed")) : 1;
    store.setInteger(QStringLiteral("GamesPlayed"), played + 1);
    s.config.save();
    m_play->halt();
    RoomService &rooms = m_session.rooms();
    rooms.setBackgroundTimeout(300);
    rooms.leaveRoom();
    m_session.match().roomOwner = false;
    m_session.match().resetAllData();
    s.scenes.open(QStringLiteral("DODAvudEduz"));
}

} // namespace ludo
