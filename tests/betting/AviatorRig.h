#pragma once

#include "AccountRig.h"
#include "Aviator_Socket.h"

#include <QJsonDocument>
#include <QJsonObject>

// A crash screen on a hand-run clock, its calls going to a scripted
// operator; rounds are fed to it by hand.
struct AviatorRig : AccountRig
{
    std::unique_ptr<Aviator_Socket> game;

    static inline const QString Place = QStringLiteral("api/aviator/place_bet");
    static inline const QString Cancel = QStringLiteral("api/aviator/cancelBet");
    static inline const QString Redeem = QStringLiteral("api/aviator/redeem");

    AviatorRig()
    {
        settings.BaseSocketUrl = QUrl(server.base().toString().chopped(1));
        settings.AviatorToken = QStringLiteral("0123456789abcdef0123456789abcdef");
        config->setText("wallet", QStringLiteral("1000.00"));
        server.reply(QStringLiteral("api/User/profile"), profileReply(QStringLiteral("980.00")));
        game = std::make_unique<Aviator_Socket>(*services);
    }

    static QJsonObject flight(double time, double sec)
    {
        return {{QStringLiteral("time"), time}, {QStringLiteral("game_id"), 7001}, {QStringLiteral("sec"), sec}};
    }

    static QByteArray placed(int id)
    {
        return QJsonDocument(
            QJsonObject{{QStringLiteral("code"), 200}, {QStringLiteral("message"), QStringLiteral("ok")},
                {QStringLiteral("result"), QJsonObject{{QStringLiteral("id"), id}}}})
            .toJson(QJsonDocument::Compact);
    }

    // A bet in slot waiting for the flight after round `round`.
    void placeBet(BetSlot &slot, int id, const QString &round = QStringLiteral("7001"))
    {
        game->onNextGameId(round);
        server.replyOnly(Place, placed(id));
        const qsizetype before = server.posts(Place).size();
        slot.putbetbutton();
        waitFor([&] { return server.posts(Place).size() > before && slot.state() == BetSlot::Waiting; });
    }

    // Moves the flight clock on and draws one frame.
    void fly(qint64 ms)
    {
        clock.advance(ms);
        game->frame();
    }
};
