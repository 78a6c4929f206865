/*
 * Backs the menu's small windows with rows that QML reads again on a change signal. A switch goes
 * straight to the saved config, a tapped avatar stays pending until Save writes it to the
 * session's match, and shop ownership lives in two lists here. The shop's rows and purchases share
 * one index, so both depend on the order of the catalogue.
 */
#include "LudoWindows.h"

#include "FortuneWheelManager.h"

#include "Catalogue.h"
#include "LudoCoins.h"
#include "Services.h"

namespace ludo {

namespace {
struct Switch
{
    const char *key;
    const char *label;
};
const QList<Switch> keys = {{"EnableSounds", "Sounds"}, {"EnableVibrations", "Vibrations"},
    {"EnableNotifications", "Notifications"}, {"EnableFriendsRequestes", "Friend requests"},
    {"EnablePrivateRoomRequestes", "Private room requests"}};
constexpr int emojiPerPack = 12;
// One more than the shop sells: the loop runs to packsCount - 1, so five rows named pack 2 to pack
// 6 are offered and emoji 0 to 11 are not.
constexpr int packsCount = 6;
} // namespace

LudoWindows::LudoWindows(Services &services, LudoSession &session, QObject *parent)
    : QObject(parent), m_services(services), m_session(session)
{
    connect(&services.pictures, &Pictures::changed, this, &LudoWindows::profileChanged);
    openShop();
}

QVariantList LudoWindows::switches() const
{
    QVariantList out;
    for (const Switch &s : keys)
        out.append(QVariantMap{{QStringLiteral("key"), QLatin1String(s.key)},
            {QStringLiteral("label"), QLatin1String(s.label)},
            // 1 switches a feature off; 0 or nothing leaves it on.
            {QStringLiteral("on"), m_services.config.store().integer(QLatin1String(s.key)) != 1}});
    return out;
}

void LudoWindows::setSwitch(const QString &key, bool on)
{
    bool known = false;
    for (const Switch &s : keys)
        known = known || key == QLatin1String(s.key);
    // A key outside the table is dropped here, so QML cannot write a stray entry to the store.
    if (!known)
        return;
    // Inverted to match switches(): turning a feature off stores 1.
    m_services.config.store().setInteger(key, on ? 0 : 1);
    m_services.config.save(); // a program ended before the menu is left keeps it
    if (key == QLatin1String("EnableSounds"))
        m_services.audio.setEnabled(on);
    if (key == QLatin1String("EnableNotifications") && !on)
        m_services.device.cancelNotification(FortuneWheelManager::freeTurnNotification);
    emit switchesChanged();
}

void LudoWindows::openProfile()
{
    // With the choice empty, toInt in Save fails and the match keeps its avatar.
    m_avatarIndex.clear();
    emit profileChanged();
}

void LudoWindows::ClickButton(const QString &avatarIndex)
{
    m_avatarIndex = avatarIndex;
    emit profileChanged();
}

void LudoWindows::Save(const QString &name)
{
    LudoMatch &match = m_session.match();
    // A blank name leaves the old one, while the avatar is still judged on its own.
    if (!name.trimmed().isEmpty())
        match.name = name.trimmed();
    bool ok = false;
    const int index = m_avatarIndex.toInt(&ok);
    if (ok && index >= 0 && index < avatars().size()) {
        match.avatar = avatars().at(index);
        m_saved = true;
    }
    emit profileSaved();
}

QVariantList LudoWindows::chatRows() const
{
    QVariantList out;
    // One index reads all three catalogue lists, so they must keep the same order, and prices and
    // previews must be at least as long as the names.
    for (int i = 0; i < catalogue::chatNames().size(); ++i)
        out.append(QVariantMap{{QStringLiteral("name"), catalogue::chatNames().at(i)},
            {QStringLiteral("price"), catalogue::chatPrices().at(i)},
            {QStringLiteral("previews"), catalogue::chatPacks().at(i)},
            {QStringLiteral("owned"), m_chatOwned.value(i)}});
    return out;
}

QVariantList LudoWindows::emojiRows() const
{
    QVariantList out;
    for (int i = 0; i < packsCount - 1; ++i) {
        QVariantList previews;
        // Row 0 previews emoji 12 to 23 and the last, row 4, previews 60 to 71.
        for (int k = 0; k < emojiPerPack; ++k)
            previews.append((i + 1) * emojiPerPack + k);
        out.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("Emoji pack %1").arg(i + 2)},
            {QStringLiteral("price"), catalogue::emojiPrices().at(i)}, {QStringLiteral("previews"), previews},
            {QStringLiteral("owned"), m_emojiOwned.value(i)}});
    }
    return out;
}

void LudoWindows::openShop()
{
    // Nothing bought is kept: every opening offers every pack again.
    m_chatOwned = QList<bool>(catalogue::chatNames().size(), false);
    m_emojiOwned = QList<bool>(packsCount - 1, false);
    emit shopChanged();
}

bool LudoWindows::buy(int price)
{
    if (coins(m_services.config) < price) {
        emit tooPoor();
        return false;
    }
    m_services.sound.PlayOneShort(QStringLiteral("coins"));
    return true;
}

void LudoWindows::buyChat(int index)
{
    // The order of the tests matters: the range check guards at(), and buy comes last so that an
    // owned pack neither plays the coin sound nor emits tooPoor.
    if (index >= 0 && index < m_chatOwned.size() && !m_chatOwned.at(index) && buy(catalogue::chatPrices().at(index))) {
        m_chatOwned[index] = true;
        emit shopChanged();
    }
}

void LudoWindows::buyEmoji(int index)
{
    if (index >= 0 && index < m_emojiOwned.size() && !m_emojiOwned.at(index)
        && buy(catalogue::emojiPrices().at(index))) {
        m_emojiOwned[index] = true;
        emit shopChanged();
    }
}

} // namespace ludo
