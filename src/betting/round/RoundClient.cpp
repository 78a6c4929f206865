#include "RoundClient.h"

#include "CoinPayout.h"

#include "Json.h"
#include "MoneyText.h"
#include "ProfileRequest.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRound, "cardroom.round")

RoundClient::RoundClient(Services &services, RoundGame game, QObject *parent)
    : Scene(parent), m_services(services), m_game(std::move(game))
{
    m_stakes = QList<int>(m_game.areas.size(), 0);
    writeLabels();
    connect(&m_services.config, &Configuration::storeChanged, this, &RoundClient::ownChanged);
    connect(&m_services.sound, &NewAudioManager::changed, this, &RoundClient::audioChanged);
}

RoundClient::~RoundClient()
{
    stopRoutines(this);
    closeSocket();
}

QStringList RoundClient::areaNames() const
{
    QStringList names;
    for (const RoundArea &area : m_game.areas)
        names.append(area.label);
    return names;
}

QString RoundClient::ownName() const
{
    return m_services.config.GetName();
}

QString RoundClient::ownBalance() const
{
    return money::FormatOwnBalance(m_services.config.GetWallet());
}

QUrl RoundClient::ownPicture() const
{
    const QString name = m_services.config.GetProfilePic();
    return name.isEmpty() ? QUrl() : m_services.pictures.address(Pictures::Folder::Post, name);
}

QString RoundClient::roundStatus() const
{
    return m_status.game_data.isEmpty() ? QString() : m_status.game_data.first().status;
}

QString RoundClient::roundId() const
{
    return m_status.game_data.isEmpty() ? QString() : m_status.game_data.first().id;
}

int RoundClient::areaOfWinning(const QString &winning) const
{
    for (int i = 0; i < m_game.areas.size(); ++i) {
        if (m_game.areas.at(i).code == winning)
            return i;
    }
    return -1;
}

int RoundClient::botArea()
{
    return m_services.random.index(m_game.areas.size());
}

// Step 1: the screen is shown.
void RoundClient::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    emit ownChanged();
    connectSocket();
    chooseChip(0);
}

void RoundClient::connectSocket()
{
    m_manager = std::make_unique<SocketManager>(
        m_services.config.settings().BaseSocketUrl, m_services.clock, m_services.random);
    SocketNamespace *socket = m_manager->socket(m_game.nameSpace);
    connect(socket, &SocketNamespace::connected, this, [this](const QString &sid) {
        qCDebug(lcRound).noquote() << QStringLiteral("connected ") + sid;
        onConnected();
    });
    connect(socket, &SocketNamespace::disconnected, this, [this] { onDisconnected(); });
    socket->onText(m_game.timerEvent, [this](const QString &text) { onTimer(text); });
    socket->onText(m_game.statusEvent, [this](const QString &text) { onStatus(text); });
    m_manager->open();
}

void RoundClient::closeSocket()
{
    if (!m_manager)
        return;
    m_manager->close();
    // The old manager may be inside one of its own callbacks.
    m_manager.release()->deleteLater();
}

// Step 3.
void RoundClient::onConnected()
{
    m_invoke = true;
    GetTimer();
}

void RoundClient::GetTimer()
{
    if (m_manager)
        m_manager->socket(m_game.nameSpace)->emitEvent(m_game.timerEvent, QJsonValue(m_game.timerEvent));
}

// Step 4.
void RoundClient::onTimer(const QString &text)
{
    m_online = false;
    emit onlineChanged();
    setTimer(text);
}

void RoundClient::setTimer(const QString &text)
{
    if (m_timertext == text)
        return;
    m_timertext = text;
    emit timerChanged();
}

// Step 6: one status event, handled in the reference order.
bool RoundClient::readStatus(const QString &text)
{
    // Read once: the record and the raw object (for the games' own fields).
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    const RoundStatus status = json::from<RoundStatus>(document.object());
    if (!document.isObject() || status.game_data.isEmpty()) {
        qCWarning(lcRound) << "a status without a round was skipped";
        return false;
    }
    m_status = status;
    m_raw = document.object();
    return true;
}

void RoundClient::onStatus(const QString &text)
{
    if (!readStatus(text))
        return;
    ShowLast10Win();
    updateprofile();
    openingStep(m_status, m_raw);
    const RoundData &round = m_status.game_data.first();
    if (round.status == QLatin1String("0")) {
        m_waiting = false;
        m_betOpen = true;
        emit roundChanged();
        aibet(*this, m_loopGeneration);
        if (!m_online)
            onlinebet(*this, m_loopGeneration);
        const bool isSameGame = m_services.config.store().text(m_game.roundKey) == round.id;
        if (!isSameGame)
            ++m_roundSerial;
        ResetAmounts(isSameGame);
        if (m_reconnected) {
            m_coins.clear();
            m_reconnected = false;
        }
        m_services.config.store().setText(m_game.roundKey, round.id);
        openRoundStep();
    }
    if (!roundStep(m_status, m_raw))
        return;
    roundEndTrigger();
}

void RoundClient::setRound(bool betOpen, bool waiting)
{
    if (m_betOpen == betOpen && m_waiting == waiting)
        return;
    m_betOpen = betOpen;
    m_waiting = waiting;
    emit roundChanged();
}

void RoundClient::setLabels(const QStringList &labels)
{
    if (m_labels == labels)
        return;
    m_labels = labels;
    emit labelsChanged();
}

void RoundClient::setOnline(bool online)
{
    m_online = online;
    emit onlineChanged();
}

// Step 7.
void RoundClient::ResetAmounts(bool isSameGame)
{
    if (!isSameGame)
        m_stakes.fill(0);
    writeLabels();
}

int RoundClient::total(int area) const
{
    return int(json::integerOf(m_raw.value(m_game.areas.at(area).totalKey)));
}

void RoundClient::writeLabels()
{
    QStringList labels;
    for (int i = 0; i < m_game.areas.size(); ++i)
        labels.append(QString::number(m_stakes.value(i)) + m_game.labelSeparator + QString::number(total(i)));
    m_labels = labels;
    emit labelsChanged();
}

// Step 8: the seats; bot i of the status sits on seat i.
void RoundClient::updateprofile()
{
    if (!m_check) {
        emit ownChanged();
        m_check = true;
    }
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

// Step 9.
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

QVariantList RoundClient::chipsEnabled() const
{
    QVariantList flags;
    for (bool on : m_chipsEnabled)
        flags.append(on);
    return flags;
}

// Step 10: a chip is chosen; a second tap on it only stops its glow.
void RoundClient::chooseChip(int index)
{
    if (index < 0 || index >= m_game.chips.size())
        return;
    m_glowing = m_glowing == index && m_chosen == index ? -1 : index;
    m_chosen = index;
    emit chipChanged();
}

// Step 12: a tap on a side.
void RoundClient::tapArea(int area)
{
    if (area < 0 || area >= m_game.areas.size() || roundStatus() != QLatin1String("0") || m_chosen < 0)
        return;
    const int amount = m_game.chips.at(m_chosen).toInt();
    bool readable = false;
    const double balance = m_services.config.GetWallet().toDouble(&readable);
    const bool enough = m_game.balanceTest == RoundGame::BalanceTest::None
        || (readable && (m_game.balanceTest == RoundGame::BalanceTest::Greater ? balance > amount : balance >= amount));
    if (!enough) {
        showtoastmessage(QStringLiteral("Insufficient Balance"));
        return;
    }
    PutBet(*this, m_game.areas.at(area).code, area, amount);
    m_services.audio.play(QStringLiteral("chip"));
    placeCoin(m_chosen, area, QStringLiteral("player"), true);
}

void RoundClient::placeCoin(int chip, int area, const QString &origin, bool player)
{
    m_coins.add(chip, area, randomPoint(), origin, player);
}

QPointF RoundClient::randomPoint()
{
    return {m_services.random.between(0.0, 1.0), m_services.random.between(0.0, 1.0)};
}

// Step 13.
Routine RoundClient::PutBet(RoundClient &self, QString bet, int area, int amount)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("game_id"), self.roundId())
        .add(QStringLiteral("bet"), bet)
        .add(QStringLiteral("amount"), QString::number(amount));
    const auto reply = co_await s.api.post<JsonResponse>(self.m_game.betPath, form);
    if (!reply) {
        qCWarning(lcRound).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (reply->code == 406) {
        self.showtoastmessage(reply->message);
        co_return;
    }
    if (s.config.SetWallet(money::TwoDecimals(reply->wallet)))
        s.config.save();
    if (reply->code == 200) {
        self.m_stakes[area] += amount;
        self.writeLabels();
    }
    self.afterBet(*reply);
}

// Step 14: the round ends on the first decided status while the label shows "1".
void RoundClient::roundEndTrigger()
{
    const bool decided = roundStatus() == QLatin1String("1");
    if (decided && m_invoke && m_betOpen) {
        m_betOpen = false;
        emit roundChanged();
    }
    if (m_timertext != QLatin1String("1") || !m_invoke)
        return;
    setTimer(QStringLiteral("0"));
    m_online = false;
    emit onlineChanged();
    if (!decided)
        return;
    reveal();
    highlightwin(*this, m_roundSerial);
    startcards(*this, m_roundSerial);
}

// Step 15, counted from the trigger.
// When the next round opens before this one's end has run its course, the
// rest leaves the new round's table alone: only the result and the balance
// still come.
Routine RoundClient::highlightwin(RoundClient &self, int round)
{
    Clock &clock = self.m_services.clock;
    const QString winning = self.m_status.game_data.first().winning;
    const QString decided = self.roundId(); // the result asked for is this round's
    const int winner = self.areaOfWinning(winning);
    co_await clock.sleep(self.m_game.blinkAt);
    self.m_services.audio.play(QStringLiteral("winner"));
    self.m_blinkArea = winner < 0 ? int(self.m_game.areas.size()) - 1 : winner;
    for (int step = 0; step < 7; ++step) {
        self.m_blinkGreen = step % 2 == 1;
        emit self.blinkChanged();
        if (step < 6)
            co_await clock.sleep(500);
    }
    self.m_blinkArea = -1;
    emit self.blinkChanged();
    GetResult(self, decided);
    updatedata(self);
    if (round != self.m_roundSerial)
        co_return;
    MoveAllcoinsintoTop(self, winner);
    self.m_labels.clear();
    for (int i = 0; i < self.m_game.areas.size(); ++i)
        self.m_labels.append(QStringLiteral("0"));
    emit self.labelsChanged();
    self.m_check = false;
    co_await clock.sleep(self.m_game.zeroAt - self.m_game.settleAt);
    if (round != self.m_roundSerial)
        co_return;
    self.m_stakes.fill(0);
    self.ShowLast10Win();
}

// Step 16.
Routine RoundClient::GetResult(RoundClient &self, QString roundId)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("game_id"), roundId);
    const auto reply = co_await s.api.post<BetResult>(self.m_game.resultPath, form);
    if (reply)
        self.announce(*reply);
}

void RoundClient::announce(const BetResult &reply)
{
    const bool won = reply.code == 102 || (reply.code == 103 && m_game.winOn103WithAmount && reply.win_amount > 0);
    if (won) {
        m_services.audio.play(QStringLiteral("win"));
        showtoastmessage(m_game.winText + money::Plain(reply.win_amount));
    } else if (reply.code == 103) {
        m_services.audio.play(QStringLiteral("lose"));
        showtoastmessage(QStringLiteral("Better Luck Next Time, You Lost ") + money::Plain(reply.diff_amount));
    }
}

// Step 17.
Routine RoundClient::updatedata(RoundClient &self)
{
    Services &s = self.m_services;
    const auto reply = co_await profile::request(s.api, QStringLiteral("1"));
    if (!reply)
        co_return;
    if (!profile::store(s.config, *reply, profile::WalletOnly))
        qCInfo(lcRound).noquote() << QStringLiteral("error ") + reply->message;
    else
        self.afterBalanceRefresh();
    emit self.ownChanged();
}

// Step 18: the chips go to the winner, then to the player and the seats.
void RoundClient::MoveAllcoinsintoTop(RoundClient &self, int winner)
{
    self.m_services.audio.play(QStringLiteral("coins"));
    CoinPayout plan;
    if (winner >= 0)
        plan.winners = {winner};
    plan.playerPaid = paidIf(winner >= 0 && self.m_stakes.value(winner) > 0);
    plan.seats = int(self.m_seats.size());
    payOut(self.m_coins, self.m_services.clock, self.m_services.random, plan);
}

// Step 19.
Routine RoundClient::startcards(RoundClient &self, int round)
{
    co_await self.m_services.clock.sleep(self.m_game.clearAt);
    if (round != self.m_roundSerial || !self.hasDealt())
        co_return;
    self.clearDealt();
    self.m_coins.clear();
    self.m_waiting = true;
    emit self.roundChanged();
}

// Step 20: a bot seat throws a chip, while betting is open.
Routine RoundClient::aibet(RoundClient &self, int generation)
{
    Services &s = self.m_services;
    const auto running = [&] {
        bool ok = false;
        const int seconds = self.m_timertext.toInt(&ok);
        return generation == self.m_loopGeneration && self.roundStatus() == QLatin1String("0") && ok && seconds > 1;
    };
    while (running()) {
        const RoundGame &game = self.m_game;
        const int seats = int(game.botSeats > 0 ? qMin(game.botSeats, self.m_seats.size()) : self.m_seats.size());
        if (seats > 0 && !game.areas.isEmpty()) {
            const int chip =
                s.random.index(game.botChips > 0 ? qMin(game.botChips, game.chips.size()) : game.chips.size());
            const int area = self.botArea();
            const int seat = s.random.index(seats);
            self.placeCoin(chip, area, QStringLiteral("bot:") + QString::number(seat), false);
        }
        co_await s.clock.sleep(qint64(s.random.between(game.botWaitMin, game.botWaitMax)) + game.botWaitExtra);
    }
    if (self.m_game.botEndWait > 0)
        co_await s.clock.sleep(self.m_game.botEndWait);
}

// Step 21: the crowd of players online throws chips too.
Routine RoundClient::onlinebet(RoundClient &self, int generation)
{
    Services &s = self.m_services;
    for (;;) {
        bool ok = false;
        const int seconds = self.m_timertext.toInt(&ok);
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
}

// Step 22: the game's own toast. A new message restarts the time, so that
// it is never cut short by the one before.
void RoundClient::showtoastmessage(const QString &message)
{
    if (m_game.sharedToast) {
        m_services.toasts.show(message, m_game.toastMs);
        return;
    }
    m_toastText = message;
    m_toastShown = true;
    emit toastChanged();
    showtoastimage(*this, ++m_toastSerial);
}

Routine RoundClient::showtoastimage(RoundClient &self, int serial)
{
    co_await self.m_services.clock.sleep(self.m_game.toastMs);
    if (serial != self.m_toastSerial)
        co_return;
    self.m_toastShown = false;
    emit self.toastChanged();
}

// Step 24: the toggle on means muted.
void RoundClient::changesound(bool muted)
{
    m_services.sound.ToggleSound(muted);
}

void RoundClient::stopLoops()
{
    ++m_loopGeneration;
}

// Step 25.
void RoundClient::pause()
{
    stopLoops();
}

void RoundClient::resume()
{
    m_invoke = false;
    stopLoops();
    closeSocket();
    connectSocket();
    GetTimer();
    m_reconnected = true;
    invokefortime(*this);
}

Routine RoundClient::invokefortime(RoundClient &self)
{
    co_await self.m_services.clock.sleep(1000);
    co_await self.m_services.clock.sleep(1000);
    self.m_invoke = true;
}

// Step 26.
void RoundClient::Disconnect()
{
    closeSocket();
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}

void RoundClient::openAddCash()
{
    if (m_services.config.settings().addchip == 1)
        m_services.panels.open(QStringLiteral("AddCash"));
    else if (m_services.config.settings().addchip == 0)
        m_services.panels.open(QStringLiteral("AgentCashier"), {{QStringLiteral("request"), 1}});
}
