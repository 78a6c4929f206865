#pragma once

#include "Client.h"
#include "GameGUIController.h"
#include "HurriedClock.h"
#include "InitMenuScript.h"
#include "MoneyText.h"
#include "UiDriver.h"

#include <QJsonObject>

#include <memory>
#include <optional>
#include <vector>

// Several real ludo apps at one table: the menu and the board behind the
// scene, opening the menu, sharing a table, playing every app's own turns,
// and what the boards and the home screens show.
namespace ludoplayers {

// The apps of one test, on a clock that hurries the play.
class Players
{
public:
    explicit Players(DevServer &server) : m_server(server) { }

    UiDriver &add()
    {
        UiDriver::Options options;
        options.clock = &m_clock;
        m_apps.push_back(std::make_unique<UiDriver>(m_server, options));
        return *m_apps.back();
    }
    QList<UiDriver *> list() const
    {
        QList<UiDriver *> out;
        for (const auto &app : m_apps)
            out.append(app.get());
        return out;
    }

private:
    DevServer &m_server;
    HurriedClock m_clock{5};
    std::vector<std::unique_ptr<UiDriver>> m_apps;
};

inline ludo::GameGUIController *board(UiDriver &app)
{
    return qobject_cast<ludo::GameGUIController *>(app.client().scenes().manager());
}

inline ludo::InitMenuScript *menu(UiDriver &app)
{
    return qobject_cast<ludo::InitMenuScript *>(app.client().scenes().manager());
}

// The home's ludo tile; the menu once its tables are listed.
inline bool openMenu(UiDriver &app)
{
    return app.tap(QStringLiteral("Ludo")) && app.waitForScene(QStringLiteral("MenuScene"), 15000)
        && app.waitFor([&] { return menu(app) && !menu(app)->tables().isEmpty(); });
}

// A fresh player with money to stake, at the home with its popups closed.
inline bool newPlayer(UiDriver &app, DevServer &server, const QString &name, const QString &mobile)
{
    if (!app.signUp(server, name, mobile))
        return false;
    server.control(QStringLiteral("credit"),
        QJsonObject{{QStringLiteral("user_id"), app.client().config().GetId()},
            {QStringLiteral("amount"), QStringLiteral("500")}});
    app.clearHome();
    app.client().scenes().open(QStringLiteral("DODAvudEduz")); // the home reads the wallet again
    app.clearHome();
    return true;
}

// Taps a control a few pixels off its centre, by app: the apps' windows lie
// on one another, and two quick taps at one point in two of them would read
// as a double click.
inline bool tapOffset(UiDriver &app, const QString &name, int index)
{
    const QQuickItem *item = app.find(name);
    if (!item || !item->isEnabled())
        return false;
    const qreal offset = 10.0 * (index % 3) - 10.0;
    return app.tapAt(item->mapToScene(QPointF(item->width() / 2 + offset, item->height() / 2 + offset)));
}

// One turn step for each app on its board: roll when it may, then move the
// glowing pawn a bot would pick, which takes a capture when one is there.
inline void playOwnTurns(const QList<UiDriver *> &apps)
{
    for (int i = 0; i < apps.size(); ++i) {
        UiDriver &app = *apps.at(i);
        ludo::GameGUIController *game = board(app);
        if (!game || game->leaving())
            continue;
        if (game->dice().value(QStringLiteral("canRoll")).toBool())
            tapOffset(app, QStringLiteral("Roll dice"), i);
        ludo::Roll roll;
        roll.value = game->dice().value(QStringLiteral("value")).toInt();
        for (int pawn = 0; pawn < ludo::PawnsPerSeat; ++pawn) {
            const QQuickItem *item = app.find(QStringLiteral("Pawn %1").arg(pawn + 1));
            if (item && item->isEnabled())
                roll.legal.append(pawn);
        }
        if (!roll.legal.isEmpty() && game->match()->ownTurn())
            tapOffset(app, QStringLiteral("Pawn %1").arg(game->match()->botChoice(roll) + 1), i);
    }
}

// Plays until done() holds; the event loop is shared, so every app moves on.
inline bool playUntil(const QList<UiDriver *> &apps, const std::function<bool()> &done, int ms)
{
    return apps.first()->waitFor(
        [&] {
            if (done())
                return true;
            playOwnTurns(apps);
            return false;
        },
        ms);
}

// Every pawn's route position, seat by seat in the seat order all devices share.
inline QList<int> positions(const ludo::Match &match)
{
    QList<int> out;
    for (int seat = 0; seat < match.seatCount(); ++seat)
        for (const ludo::Pawn &pawn : match.board().seat(seat).pawns)
            out.append(pawn.position);
    return out;
}

// The seats by who holds them (a nickname, or a bot's slot), in the order
// every device must share; bots' shown names are each device's own draw.
inline QStringList seatIds(const ludo::Match &match)
{
    QStringList out;
    for (const ludo::Player &player : match.players())
        out.append(player.id);
    return out;
}

// The stored wallet, which the home screen shows.
inline double wallet(UiDriver &app)
{
    return app.client().config().GetWallet().toDouble();
}

// The first app taps the table and gets its room; each further app taps the
// same table and joins it. True once the owner may start.
inline bool shareTable(const QList<UiDriver *> &apps, const QString &table)
{
    UiDriver &owner = *apps.first();
    ludo::RoomServiceManager &rooms = owner.client().ludo().manager();
    if (!owner.tap(table) || !owner.waitFor([&] { return rooms.matching() && rooms.roomCode().size() == 6; }))
        return false;
    const QString code = rooms.roomCode();
    for (UiDriver *app : apps.mid(1)) {
        const ludo::RoomService &service = app->client().ludo().rooms();
        if (!app->tap(table) || !app->waitFor([&] { return service.inRoom() && service.room().name == code; }))
            return false;
    }
    return owner.waitFor([&] { return rooms.startEnabled(); }) && owner.waitForControl(QStringLiteral("Start"));
}

inline bool boardsUp(const QList<UiDriver *> &apps)
{
    for (UiDriver *app : apps)
        if (!app->waitForScene(QStringLiteral("GameScene"), 15000)
            || !app->waitFor([&] { return board(*app) && !board(*app)->waiting(); }, 15000))
            return false;
    return true;
}

inline bool finishShown(UiDriver &app)
{
    return board(app) && board(app)->finish().value(QStringLiteral("shown")).toBool();
}

// Remembers where each pawn stood and tells the first capture it sees: a
// pawn that stood on the ring and is back in its base, while its player is
// still at the table.
struct CaptureWatch
{
    QList<int> last;
    std::optional<std::pair<int, int>> first; // seat, pawn

    bool look(const ludo::Match &match)
    {
        if (match.over())
            return first.has_value();
        const QList<int> now = positions(match);
        for (int i = 0; !first && i < now.size() && i < last.size(); ++i) {
            const int seat = i / ludo::PawnsPerSeat;
            if (last.at(i) >= 0 && last.at(i) < ludo::RingCells - 1 && now.at(i) == ludo::InBase
                && !match.hasLeft(seat))
                first = std::make_pair(seat, i % ludo::PawnsPerSeat);
        }
        last = now;
        return first.has_value();
    }
};

} // namespace ludoplayers
