// The bot seats, the crowd online and the strip of last winners.
#include "RoundClient.h"

#include "MoneyText.h"

// The seats; bot i of the status sits on seat i.
void RoundClient::updateprofile()
{
    // ownChanged goes out once here, then not again until highlightwin lowers m_check at the
    // round's end.
    if (!m_check) {
        emit ownChanged();
        m_check = true;
    }
    // The list is built afresh and compared as a whole, so a status that repeats the same bots
    // does not make the seats redraw. A bot without an avatar gets an empty URL rather than the
    // address of the folder.
    QVariantList seats;
    for (const BotUser &bot : std::as_const(m_status.bot_user)) {
        seats.append(QVariantMap{
            {QStringLiteral("name"), bot.name},
            {QStringLiteral("coin"), botCoin(bot.coin)},
            {QStringLiteral("avatar"),
                bot.avatar.isEmpty() ? QUrl() : m_services.pictures.address(Pictures::Folder::Post, bot.avatar)},
        });
    }
    if (seats != m_seats) {
        m_seats = seats;
        emit seatsChanged();
    }
}

QString RoundClient::botCoin(const QString &coin) const
{
    return money::FormatNumber(coin);
}

void RoundClient::ShowLast10Win()
{
    QStringList codes;
    for (const LastWinning &last : std::as_const(m_status.last_winning))
        codes.append(last.winning);
    if (codes != m_lastwinning) {
        m_lastwinning = codes;
        emit stripChanged();
    }
}

// A bot seat throws a chip, while betting is open.
Routine RoundClient::aibet(RoundClient &self, int generation)
{
    Services &s = self.m_services;
    // Tested again before every chip, because the generation, the status and the label can all
    // change during a wait. A label of "2" lets the loop go on; "1" or a text that is not a number
    // ends it.
    const auto running = [&] {
        bool ok = false;
        const int seconds = self.m_timertext.toInt(&ok);
        return generation == self.m_loopGeneration && self.roundStatus() == QLatin1String("0") && ok && seconds > 1;
    };
    // The bot and crowd loops share this one counter and its limit.
    if (self.m_chipLoops >= MaxChipLoops)
        co_return;
    // Every way out of the loop has to reach the matching decrement, or the slot stays taken and
    // later loops are refused.
    ++self.m_chipLoops;
    while (running()) {
        const RoundGame &game = self.m_game;
        // The limit is capped by the seats really filled: with botSeats at 3, six bots give 3 and
        // two bots give 2. Zero means all of them.
        const int seats = int(game.botSeats > 0 ? qMin(game.botSeats, self.m_seats.size()) : self.m_seats.size());
        if (seats > 0 && !game.areas.isEmpty()) {
            const int chip =
                s.random.index(game.botChips > 0 ? qMin(game.botChips, game.chips.size()) : game.chips.size());
            const int area = self.botArea();
            const int seat = s.random.index(seats);
            self.placeCoin(chip, area, QStringLiteral("bot:") + QString::number(seat), false);
        }
        // With the default waits, a chip comes roughly every 700 to 2200 ms.
        co_await s.clock.sleep(qint64(s.random.between(game.botWaitMin, game.botWaitMax)) + game.botWaitExtra);
    }
    // The slot is given back before the closing wait, so that wait does not count against the
    // limit.
    --self.m_chipLoops;
    if (self.m_game.botEndWait > 0)
        co_await s.clock.sleep(self.m_game.botEndWait);
}

// The crowd of players online throws chips too.
Routine RoundClient::onlinebet(RoundClient &self, int generation)
{
    Services &s = self.m_services;
    if (self.m_chipLoops >= MaxChipLoops)
        co_return;
    ++self.m_chipLoops;
    for (;;) {
        bool ok = false;
        const int seconds = self.m_timertext.toInt(&ok);
        // The same conditions as in aibet, checked before m_online is raised, so a loop that
        // starts too late never marks the crowd as present.
        if (generation != self.m_loopGeneration || self.roundStatus() != QLatin1String("0") || !ok || seconds <= 1)
            break;
        self.m_online = true;
        emit self.onlineChanged();
        if (!self.m_game.areas.isEmpty()) {
            const int area = s.random.index(self.m_game.areas.size());
            const int chip = s.random.index(self.m_game.chips.size());
            self.placeCoin(chip, area, QStringLiteral("online"), false);
        }
        co_await s.clock.sleep(qint64(s.random.between(self.m_game.onlineWaitMin, self.m_game.onlineWaitMax)));
    }
    --self.m_chipLoops;
}
