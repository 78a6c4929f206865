/*
 * Drives the menu scene: enter() puts the player's name, id and picture into the shared match and
 * then starts the first operator call. The choices of room type, stake and mode are written
 * straight into that match, so startGame() needs no arguments: it checks the wallet and hands over
 * to the room manager. The indexes kept here only remember which entry is selected. Views are
 * refreshed through a few signals, each covering a group of properties.
 */
#include "InitMenuScript.h"

#include "Catalogue.h"
#include "FortuneWheelManager.h"
#include "LudoWindows.h"
#include "MoneyText.h"
#include "ProfileManager.h"
#include "Services.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLudoMenu, "cardroom.ludo.menu")

namespace ludo {

namespace {
// The configuration's mode toggles, in order.
const QList<ModeKind> modes = {ModeKind::Classic, ModeKind::Quick, ModeKind::Master};
} // namespace

InitMenuScript::InitMenuScript(Services &services, LudoSession &session, ProfileManager &profiles, QObject *parent)
    : Scene(parent),
      m_services(services),
      m_session(session),
      m_profiles(profiles),
      m_wheel(new FortuneWheelManager(services, this)),
      m_windows(new LudoWindows(services, session, this))
{
    // Balance and picture are read afresh by their getters, so a change in the store or in the
    // pictures only has to be announced.
    connect(&services.config, &Configuration::storeChanged, this, &InitMenuScript::profileChanged);
    connect(&services.pictures, &Pictures::changed, this, &InitMenuScript::profileChanged);
    connect(&session.manager(), &RoomServiceManager::lost, this,
        [this] { m_services.scenes.open(QStringLiteral("LoginSplash")); });
    connect(m_windows, &LudoWindows::profileSaved, this, &InitMenuScript::profileChanged);
    connect(m_windows, &LudoWindows::tooPoor, this, &InitMenuScript::showLowBalance);
}

InitMenuScript::~InitMenuScript()
{
    // The coroutines hold a reference to this menu and may still be waiting for a reply, so they
    // have to end before it does.
    stopRoutines(this);
}

QObject *InitMenuScript::rooms() const
{
    return &m_session.manager();
}

QString InitMenuScript::balance() const
{
    return m_services.config.GetWallet();
}

void InitMenuScript::enter()
{
    Store &store = m_services.config.store();
    // A stored 0 means sounds are on; any other value mutes them.
    m_services.audio.setEnabled(store.integer(QStringLiteral("EnableSounds")) == 0);
    LudoMatch &match = m_session.match();
    // Name and id are always set; the picture falls back to the default.
    match.userId = m_services.config.GetId();
    match.name = m_services.config.GetName();
    // The default is used only when the match has no picture yet, and first() needs a list that is
    // not empty.
    if (match.avatar.isEmpty() && !m_services.pictures.avatarname.isEmpty())
        match.avatar = m_services.pictures.avatarname.first();
    ownPicture();
    // A missing counter counts as 1, because 0 would pass the test below and ask a new player for
    // a rating at once.
    const int played = store.contains(QStringLiteral("GamesPlayed")) ? store.integer(QStringLiteral("GamesPlayed")) : 1;
    if (played % 8 == 0 && store.integer(QStringLiteral("GameRated")) == 0) {
        m_rate = true;
        // Moving the counter on, for example from 8 to 9, keeps the dialog from coming back at the
        // next visit to the menu.
        store.setInteger(QStringLiteral("GamesPlayed"), played + 1);
        emit dialogsChanged();
    }
    emit profileChanged();
    opening(*this);
}

void InitMenuScript::ownPicture()
{
    const QString picture = m_services.config.GetProfilePic();
    // Without a picture name, or with one that is not plain, nothing is fetched and the current
    // picture stays.
    if (picture.isEmpty() || !Pictures::isPlainName(picture))
        return;
    // The picture may arrive after the menu is gone, so the callback checks this guarded pointer
    // before touching anything.
    QPointer<InitMenuScript> self(this);
    m_services.pictures.fetch(this, Pictures::Folder::Post, picture, [self, picture](const QImage &image) {
        if (!self || image.isNull())
            return;
        // The prefix keeps this picture's key apart from those of other avatars. It is stored
        // before the match refers to it, so a lookup by that name finds it.
        const QString name = QStringLiteral("ludo-own-") + picture;
        self->m_services.pictures.avatars.insert(name, image);
        self->m_services.pictures.touch();
        // A picture the player has chosen wins over the one fetched here.
        if (!self->m_windows->avatarChosen())
            self->m_session.match().avatar = name;
        emit self->profileChanged();
    });
}

// Index 0 is a two-player room, 1 a four-player room and 2 the private tables; other values do
// nothing. The first two start from the lowest stake and the Classic mode, and both are written to
// the match at once, so the room is playable without touching a control.
void InitMenuScript::ShowGameConfiguration(int index)
{
    LudoMatch &match = m_session.match();
    if (index == 0 || index == 1) {
        match.type = index == 0 ? GameType::TwoPlayer : GameType::FourPlayer;
        m_configShown = true;
        m_bidIndex = 0;
        UpdateBid(true);
        ChangeGameMode(0);
        return;
    }
    if (index == 2) {
        match.type = GameType::Private;
        listTables(*this, ++m_tableRequest);
    }
}

void InitMenuScript::HideConfiguration()
{
    m_configShown = false;
    m_bidIndex = 0;
    // Passing false refreshes the view but leaves the stake in the match, even though the
    // selection is back at the first entry.
    UpdateBid(false);
}

void InitMenuScript::UpdateBid(bool changeBid)
{
    if (changeBid)
        m_session.match().payoutCoins = catalogue::bidValues().at(m_bidIndex);
    emit configChanged();
}

QString InitMenuScript::bidText() const
{
    // The label says what is staked.
    return catalogue::amountLabel(catalogue::bidValues().at(m_bidIndex));
}

bool InitMenuScript::canRaise() const
{
    return m_bidIndex < catalogue::bidValues().size() - 1;
}

void InitMenuScript::IncreaseBid()
{
    // Together with the lower limit in DecreaseBid() this keeps the index within the list, which
    // at() requires. At the limit the same stake is written again.
    if (canRaise())
        ++m_bidIndex;
    UpdateBid(true);
}

void InitMenuScript::DecreaseBid()
{
    if (m_bidIndex > 0)
        --m_bidIndex;
    UpdateBid(true);
}

void InitMenuScript::ChangeGameMode(int toggle)
{
    // An unknown toggle is ignored, leaving both the selection and the match's mode as they were.
    if (toggle < 0 || toggle >= modes.size())
        return;
    m_modeIndex = toggle;
    m_session.match().mode = modes.at(toggle);
    emit configChanged();
}

void InitMenuScript::startGame()
{
    RoomServiceManager &rooms = m_session.manager();
    LudoMatch &match = m_session.match();
    // The wallet may equal the stake: 500 coins are enough for 500, while 499 bring up the dialog.
    // Nothing has been changed at this point, so the configuration stays open.
    if (rooms.wallet() < match.payoutCoins) {
        showLowBalance();
        return;
    }
    qCDebug(lcLudoMenu) << "RES_call + startGame";
    m_configShown = false;
    emit configChanged();
    // A player who joined by id already has a room on the way through JoinPrivateRoom(), so only
    // the other case creates one.
    if (match.type == GameType::Private) {
        rooms.MatchPlayer();
        if (match.joinedById)
            qCDebug(lcLudoMenu) << "Joined by id!";
        else
            rooms.CreatePrivateRoom(match.roomName);
        return;
    }
    rooms.MatchPlayer();
    rooms.JoinRoomAndStartGame();
}

void InitMenuScript::showLowBalance()
{
    m_lowBalance = true;
    emit dialogsChanged();
}

void InitMenuScript::closeLowBalance()
{
    m_lowBalance = false;
    emit dialogsChanged();
}

// Opens the application's store page; it does not end the application. GameRated is set first,
// which stops enter() from offering the rating again.
void InitMenuScript::QuitApp()
{
    m_services.config.store().setInteger(QStringLiteral("GameRated"), 1);
    m_services.device.openOwnLink(
        QUrl(QStringLiteral("market://details?id=") + m_services.config.settings().productName));
    closeRate();
}

// Dismissing leaves GameRated alone, so the dialog may return when the game counter reaches
// another multiple of 8.
void InitMenuScript::closeRate()
{
    m_rate = false;
    emit dialogsChanged();
}

void InitMenuScript::ShareCode()
{
    m_services.device.share(m_session.manager().shareText());
}

void InitMenuScript::switchUser()
{
    // Out of the room service and the session: the next player signs in afresh.
    m_session.manager().DisconnecteFromService();
    m_profiles.ludoloaded = false;
    // The reminder is booked with the device and would otherwise still appear after the player has
    // signed out.
    m_services.device.cancelNotification(FortuneWheelManager::freeTurnNotification);
    // The stored data is erased before the sign-in scene opens, so that scene does not start with
    // the old player's values.
    m_services.config.eraseAll();
    m_services.scenes.open(QStringLiteral("Login_Register"));
}

void InitMenuScript::backToHome()
{
    m_services.sound.PlayButtonSound();
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}

} // namespace ludo
