#include "Aviator_Socket.h"
#include "MoneyText.h"
#include "ProfileRequest.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAviator)

namespace {

constexpr int stakeTones = 5;

// The avatar of a bet row, read from the picture cache only: the server's
// text is a file name there, never a path.
QUrl cachedAvatar(Pictures &pictures, const QString &name)
{
    if (!Pictures::isPlainName(name))
        return {};
    if (!pictures.avatars.contains(name)) {
        const QImage picture = pictures.LoadSpriteFromCustomResources(name);
        if (picture.isNull())
            return {};
        pictures.avatars.insert(name, picture);
    }
    return QUrl(QStringLiteral("image://pictures/avatar/") + QString::fromUtf8(QUrl::toPercentEncoding(name)));
}

} // namespace

// A few at a time: crashes that come while they are out get one more.
Routine Aviator_Socket::GetHistoryDetails(Aviator_Socket &self)
{
    if (!self.m_historyCalls.begin())
        co_return;
    Form form = self.m_services.api.signedIn();
    form.add(QStringLiteral("limit"), QStringLiteral("10"));
    const auto reply =
        co_await self.m_services.api.post<AviatorBlastRoot>(QStringLiteral("api//User/aviatorHistory"), form);
    if (self.m_historyCalls.end())
        GetHistoryDetails(self);
    if (!reply || reply->code != 200) {
        qCWarning(lcAviator).noquote() << QStringLiteral("crash points: ")
                + (reply ? QStringLiteral("code %1").arg(reply->code) : reply.error);
        co_return;
    }
    // Slots without an entry keep what they showed.
    for (qsizetype i = 0; i < reply->game_data.size(); ++i) {
        if (i < self.m_crashPoints.size())
            self.m_crashPoints[i] = reply->game_data.at(i).blast_time;
        else
            self.m_crashPoints.append(reply->game_data.at(i).blast_time);
    }
    emit self.crashPointsChanged();
}

Routine Aviator_Socket::updatedata(Aviator_Socket &self)
{
    Services &s = self.m_services;
    const auto reply = co_await profile::request(s.api, QStringLiteral("1"));
    if (!reply || !profile::store(s.config, *reply, profile::WalletOnly)) {
        qCInfo(lcAviator) << "the balance refresh failed";
        co_return;
    }
    self.m_userName = profile::userOf(*reply)->name;
    self.setBalance(s.config.GetWallet());
}

// Everyone's bets or the player's own: a reply replaces the rows shown. The
// player's list is drawn only from a 200 reply, everyone's from any reply.
Routine Aviator_Socket::betList(Aviator_Socket &self, bool mine)
{
    Services &s = self.m_services;
    CallOptions options;
    options.header = QByteArrayLiteral("token");
    const QString path =
        mine ? QStringLiteral("api/User/aviator_myHistory") : QStringLiteral("api/User/aviator_GameHistory");
    const auto reply = co_await s.api.post<AvaitorGameHistoryDataList>(path, s.api.signedIn(), options);
    if (!reply) {
        qCWarning(lcAviator).noquote() << path + QStringLiteral(": ") + reply.error;
        co_return;
    }
    QVariantList rows;
    if (!mine || reply->code == 200) {
        for (const AviatorgamehistorGameData &bet : reply->game_data) {
            QVariantMap row{{QStringLiteral("name"), bet.name}, {QStringLiteral("stake"), bet.amount},
                {QStringLiteral("won"), bet.winning_amount}};
            if (!mine) {
                row.insert(QStringLiteral("tone"), s.random.index(stakeTones));
                row.insert(QStringLiteral("avatar"), cachedAvatar(s.pictures, bet.avatar));
            }
            rows.append(row);
        }
        (mine ? self.m_myCount : self.m_allCount) = QString::number(rows.size());
    }
    (mine ? self.m_myBets : self.m_allBets) = rows;
    emit self.listsChanged();
}
