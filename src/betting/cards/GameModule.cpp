/*
 * Posts two requests as coroutines and turns the reply of the first into plain lists for display.
 * PostGetActive starts fetch, which stores the reply and emits fetched; onProfile then builds the
 * seats, the player and the strip from that stored reply, so it has to run after fetched to show
 * the new round. OnCancelBet starts a separate request whose outcome is logged and signalled but
 * changes no state here.
 */
#include "GameModule.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGameModule, "cardroom.dragontiger.module")

namespace Quillmoor {

GameModule::GameModule(Services &services, QObject *parent) : QObject(parent), m_services(services) { }

void GameModule::OnGetActiveGame()
{
    m_socketShown = true;
}

void GameModule::PostGetActive()
{
    fetch(*this);
}

Routine GameModule::fetch(GameModule &self)
{
    const Settings &settings = self.m_services.config.settings();
    Form form;
    form.add(QStringLiteral("room_id"), settings.ActiveRoomId)
        .add(QStringLiteral("user_id"), settings.ActiveUserId)
        .add(QStringLiteral("token"), settings.ActiveUserToken);
    CallOptions options;
    options.logReply = false; // the reply may carry passwords and tokens
    const auto reply = co_await self.m_services.api.post<GetActiveGames>(
        QStringLiteral("api/DragonTiger/get_active_game"), form, options);
    // A failed request keeps the previous reply and strip and emits nothing, so a listener waiting
    // for fetched hears nothing.
    if (!reply)
        co_return;
    // Stored before the signal, so a slot on fetched can call onProfile at once.
    self.m_getActiveGame = *reply;
    self.m_strip.clear(); // the entries shown so far go
    emit self.fetched();
}

void GameModule::onProfile()
{
    const Pictures &pictures = m_services.pictures;
    // Rebuilt from empty on each call; without this a second onProfile would append the same bots
    // again.
    m_seats.clear();
    for (const BotUser &bot : std::as_const(m_getActiveGame.bot_user)) {
        m_seats.append(QVariantMap{{QStringLiteral("name"), bot.name},
            {QStringLiteral("coin"), QString(QStringLiteral("₹ ") + bot.coin)},
            {QStringLiteral("avatar"), pictures.address(Pictures::Folder::Post, bot.avatar)}});
    }
    const Configuration &config = m_services.config;
    m_player = {{QStringLiteral("name"), config.GetName()}, {QStringLiteral("wallet"), config.GetWallet()},
        {QStringLiteral("avatar"), pictures.address(Pictures::Folder::Post, config.GetProfilePic())}};
    ++m_count;
    m_strip.clear();
    for (const LastWinning &last : std::as_const(m_getActiveGame.last_winning)) {
        bool ok = false;
        // "2" goes to the strip as 2, while "" or "x" fails to parse and goes in as -1.
        const int index = last.winning.toInt(&ok);
        m_strip.append(ok ? index : -1); // -1: an entry without a picture
    }
}

void GameModule::OnCancelBet()
{
    cancel(*this);
}

// The server takes a cancel only from a signed-in player.
Routine GameModule::cancel(GameModule &self)
{
    Form form = self.m_services.api.signedIn();
    const auto reply =
        co_await self.m_services.api.post<JsonResponse>(QStringLiteral("api/DragonTiger/cancel_bet"), form);
    if (reply)
        qCDebug(lcGameModule) << "cancel answered" << reply->code;
    else
        qCDebug(lcGameModule).noquote() << QStringLiteral("error") + reply.error;
    // Sent on both outcomes. True means that a reply arrived, whatever its code.
    emit self.cancelled(bool(reply));
}

} // namespace Quillmoor
