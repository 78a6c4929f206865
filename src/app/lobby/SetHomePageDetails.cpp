/*
 * Runs the home lobby. On entry it settles the one-shot requests left in the store, then starts
 * separate requests for the profile, the wallet and the offered games, whose replies update
 * members and signal QML. The game switches that are on filter the tile table, and a tap on a
 * shown row leads to a panel, a scene or the coming-soon notice. The balance goes through the
 * store: the routines write it there and refreshTexts() formats it for display.
 */
#include "SetHomePageDetails.h"

#include "MoneyText.h"
#include "PictureBound.h"
#include "ProfileRequest.h"

#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <boost/mp11.hpp>

Q_LOGGING_CATEGORY(lcHome, "cardroom.home")

SetHomePageDetails::SetHomePageDetails(
    Services &services, ProfileManager &profiles, const HomeHooks &hooks, QObject *parent)
    : Scene(parent), m_services(services), m_profiles(profiles), m_hooks(hooks), m_carousel(services.clock)
{
    // The name, pictures and balance share one signal, so a change in one of them makes QML read
    // them all again. The coins from ProfileManager arrive as finished text and replace
    // m_usercoins directly.
    connect(&m_services.config, &Configuration::storeChanged, this, &SetHomePageDetails::playerChanged);
    connect(&m_services.pictures, &Pictures::changed, this, &SetHomePageDetails::playerChanged);
    connect(&m_services.sound, &NewAudioManager::changed, this, &SetHomePageDetails::audioChanged);
    connect(&m_profiles, &ProfileManager::usercoinsChanged, this, [this](const QString &text) {
        m_usercoins = text;
        emit playerChanged();
    });
}

QString SetHomePageDetails::username() const
{
    return m_services.config.GetName();
}

QString SetHomePageDetails::userID() const
{
    return QStringLiteral("ID: ") + m_services.config.GetId();
}

int SetHomePageDetails::pictureRevision() const
{
    return m_services.pictures.revision();
}

int SetHomePageDetails::bannerCount() const
{
    return m_services.pictures.bannerCount();
}

void SetHomePageDetails::enter()
{
    Services &s = m_services;
    s.device.setOrientation(Orientation::Landscape);
    // A game's sounds end with it; the click of the tap that came home is kept.
    s.audio.stopClips(QStringLiteral("click"));
    // Both one-shot keys are read before either is written.
    const bool withdraw = s.config.GetWithdraw() == QLatin1String("true");
    const bool addcash = s.config.GetAddCash() == QLatin1String("true");
    // With both asked for, add cash shows first and the withdrawal log once
    // it has been closed: one panel at a time, and neither request lost.
    if (addcash) {
        // Put back to "false" so that the request serves one entry only; the save below writes
        // both keys together.
        s.config.setText("addcash", QStringLiteral("false"));
        showaddcash();
    }
    if (withdraw) {
        s.config.setText("withdraw", QStringLiteral("false"));
        s.panels.openNext(QStringLiteral("WithdrawLogs"));
    }
    if (withdraw || addcash)
        s.config.save();
    // Shows the notification picture once for each time showbanner is raised. If the picture is
    // not loaded yet, the flag stays up and firstProfile() can download and show it.
    if (s.config.showbanner && !s.pictures.notificationbanner.isNull()) {
        s.config.showbanner = false;
        setNotificationShown(true);
    }
    base64forimg = Pictures::base64Png(s.pictures.profile);
    s.config.store().remove(QStringLiteral("create"));
    s.config.store().remove(QStringLiteral("join"));
    // The stored balance shows at once; the requests below bring it up to date.
    refreshTexts();
    // None of these is awaited, so their replies can come in any order; no routine may count on
    // another having finished.
    firstProfile(*this);
    walletRefresh(*this);
    offeredGames(*this);
    m_carousel.start(s.pictures.bannerCount());
    // The hooks come last, after the stored requests are settled and the home's own requests are
    // started.
    for (const auto &hook : m_hooks.entered)
        hook(*this);
}

void SetHomePageDetails::refreshTexts()
{
    m_usercoins = money::FormatNumber(m_services.config.GetWallet());
    emit playerChanged();
}

void SetHomePageDetails::setNotificationShown(bool shown)
{
    if (m_notificationShown == shown)
        return;
    m_notificationShown = shown;
    emit notificationChanged();
}

// Stores the parts of the profile named by the flags, then refreshes the texts and the legal
// pages. A failed request, or a reply that profile::store() turns down, ends the routine with the
// display unchanged.
Routine SetHomePageDetails::firstProfile(SetHomePageDetails &self)
{
    Services &s = self.m_services;
    const auto reply = co_await profile::request(s.api, s.config.settings().appVersion);
    if (!reply)
        co_return;
    // A 411 on entry is left alone: the forms' refreshes act on it.
    if (!profile::store(s.config, *reply,
            profile::Session | profile::ReferralLink | profile::Dollar | profile::Email | profile::Mobile))
        co_return;
    self.refreshTexts();
    self.setsettings(reply->setting.contact_us, reply->setting.terms, reply->setting.privacy_policy,
        reply->setting.about_us, reply->setting.refund_policy);
    if (!reply->notification_image.isEmpty() && s.config.showbanner) {
        // Lowered before the download suspends, so another run in the meantime does not fetch the
        // same banner again.
        s.config.showbanner = false;
        const HttpResult banner =
            co_await s.api.download(s.pictures.address(Pictures::Folder::Images, reply->notification_image));
        if (banner.ok) {
            s.pictures.notificationbanner = picturebound::decode(banner.body, reply->notification_image);
            s.pictures.touch();
            // A picture that decodes to a null image keeps the notice hidden.
            self.setNotificationShown(!s.pictures.notificationbanner.isNull());
        }
    }
}

Routine SetHomePageDetails::walletRefresh(SetHomePageDetails &self)
{
    Services &s = self.m_services;
    const auto reply = co_await s.api.post<Wallet>(QStringLiteral("api/User/wallet"), s.api.signedIn());
    if (reply && reply->code == 200) {
        // The store is saved only when SetWallet() returns true.
        if (s.config.SetWallet(reply->wallet))
            s.config.save();
    } else if (reply) {
        qCInfo(lcHome).noquote() << QStringLiteral("errornew ") + reply->message;
    }
    // Runs after a failure as well, and then shows the balance already stored.
    self.refreshTexts();
}

Routine SetHomePageDetails::offeredGames(SetHomePageDetails &self)
{
    const auto reply =
        co_await self.m_services.api.post<GameRootObject>(QStringLiteral("api/user/game_on_off"), Form());
    if (reply) {
        QStringList names;
        using Members = boost::describe::describe_members<GameSetting, boost::describe::mod_public>;
        // Walks the described members of GameSetting and keeps the names of those whose text is
        // "1": teen_patti at "1" and poker at "0" add just "teen_patti". These names are what the
        // tiles are matched against.
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (reply->game_setting.*member.pointer == QLatin1String("1"))
                names.append(QLatin1String(member.name));
        });
        self.m_activegamenames = names;
    }
    // Also runs when the request failed, with the names known before, and returns the view to
    // category 0, all tiles.
    self.ShowGames(0);
}

void SetHomePageDetails::ShowGames(int selected)
{
    // The bounds follow tiles::Category, so a category added there needs a new limit here. A
    // number outside them keeps the current tiles.
    if (selected < 0 || selected > 4) {
        qCWarning(lcHome) << "Invalid selection.";
        return;
    }
    m_category = selected;
    // m_shown and m_tiles hold the same tiles in the same order: QML draws the second, and tap()
    // looks its row up in the first. Rebuilding one without the other would make a tap open the
    // wrong tile.
    m_shown = tiles::shown(selected, m_activegamenames);
    m_tiles.clear();
    for (const GameTile &tile : std::as_const(m_shown))
        m_tiles.append(tile.toMap());
    emit tilesChanged();
}

void SetHomePageDetails::tap(int row)
{
    // Rows count from 0: with five tiles shown, 4 is the last that opens anything.
    if (row < 0 || row >= m_shown.size())
        return;
    const GameTile &tile = m_shown.at(row);
    switch (tiles::action(tile)) {
    case tiles::Action::Panel: openPanel(tile.panel); break;
    case tiles::Action::ComingSoon: comingsoonpanel(*this); break;
    case tiles::Action::Scene: {
        // The scene is chosen with ludoloaded as it stood before this tap. Tile 29 raises the flag
        // only afterwards, so raising it first would give the first tap the answer meant for later
        // ones.
        const QString scene = tiles::sceneFor(tile.Index, m_profiles.ludoloaded);
        if (tile.Index == 29)
            m_profiles.ludoloaded = true;
        opengame(scene);
        break;
    }
    case tiles::Action::Nothing: break;
    }
}

void SetHomePageDetails::opengame(const QString &game)
{
    if (!m_services.scenes.open(game))
        comingsoonpanel(*this); // its screen is not part of this build yet
}

// Replaces all five pages at once. The keys are the argument names handed to the settings panel,
// so both sides must agree on them.
void SetHomePageDetails::setsettings(const QString &contactinfo, const QString &termsinfo, const QString &privacyinfo,
    const QString &about, const QString &refund)
{
    m_legal = {{QStringLiteral("contactus"), CleanHtml(contactinfo)}, {QStringLiteral("terms"), CleanHtml(termsinfo)},
        {QStringLiteral("privacy"), CleanHtml(privacyinfo)}, {QStringLiteral("about"), CleanHtml(about)},
        {QStringLiteral("refund"), CleanHtml(refund)}};
}

void SetHomePageDetails::openPanel(const QString &name)
{
    QVariantMap arguments;
    if (name == QLatin1String("Settings"))
        arguments = m_legal;
    else if (name == QLatin1String("History"))
        arguments.insert(QStringLiteral("activegamenames"), m_activegamenames); // its tabs follow the game switches
    // Other panels open with an empty map; one that cannot be opened gives the coming-soon notice
    // instead.
    if (!m_services.panels.open(name, arguments))
        comingsoonpanel(*this);
}

Routine SetHomePageDetails::comingsoonpanel(SetHomePageDetails &self)
{
    ++self.m_comingSoonRuns;
    self.m_comingSoon = true;
    emit self.comingSoonChanged();
    co_await self.m_services.clock.sleep(2000);
    // The first notice to finish hides it, as two quick taps would expect.
    --self.m_comingSoonRuns;
    self.m_comingSoon = false;
    emit self.comingSoonChanged();
}

// The addchip setting picks the door: 1 opens "AddCash", 0 opens "AgentCashier" with request 1,
// and other values open nothing.
void SetHomePageDetails::showaddcash()
{
    if (m_services.config.settings().addchip == 1)
        openPanel(QStringLiteral("AddCash"));
    else if (m_services.config.settings().addchip == 0)
        m_services.panels.open(QStringLiteral("AgentCashier"), {{QStringLiteral("request"), 1}});
}

// Follows the same setting as showaddcash(): 1 opens "Redeem", and 0 opens the same cashier panel
// with request 0 in place of 1.
void SetHomePageDetails::showwithdraw()
{
    if (m_services.config.settings().addchip == 1)
        openPanel(QStringLiteral("Redeem"));
    else if (m_services.config.settings().addchip == 0)
        m_services.panels.open(QStringLiteral("AgentCashier"), {{QStringLiteral("request"), 0}});
}

void SetHomePageDetails::openwebview(const QString &path)
{
    const QUrl url = m_services.api.address(path);
    qCDebug(lcHome).noquote() << QStringLiteral("RES_check + open") + url.toString();
    m_services.web.ShowUrlPopupPositionSize(url);
}

// Turns HTML into plain text in a fixed order: line breaks, then tags, then references. Breaks
// come first because they are recognised by their tags. References come last so that "&lt;b&gt;"
// ends as the visible text "<b>"; decoded earlier, it would be removed as a tag.
QString SetHomePageDetails::CleanHtml(const QString &html)
{
    // The lazy match stops at the first ">", so text between two tags survives, and the option
    // lets a tag run over several lines.
    static const QRegularExpression tags(QStringLiteral("<.*?>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression references(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
    static const QHash<QString, QChar> named = {
        {QStringLiteral("amp"), QLatin1Char('&')},
        {QStringLiteral("lt"), QLatin1Char('<')},
        {QStringLiteral("gt"), QLatin1Char('>')},
        {QStringLiteral("quot"), QLatin1Char('"')},
        {QStringLiteral("apos"), QLatin1Char('\'')},
        {QStringLiteral("nbsp"), QChar(0xA0)},
        {QStringLiteral("ndash"), QChar(0x2013)},
        {QStringLiteral("mdash"), QChar(0x2014)},
        {QStringLiteral("rsquo"), QChar(0x2019)},
        {QStringLiteral("lsquo"), QChar(0x2018)},
        {QStringLiteral("rdquo"), QChar(0x201D)},
        {QStringLiteral("ldquo"), QChar(0x201C)},
        {QStringLiteral("copy"), QChar(0xA9)},
        {QStringLiteral("hellip"), QChar(0x2026)},
    };
    // Where a block ends the text breaks its line, so paragraphs do not run
    // into one another once the tags are gone.
    static const QRegularExpression breaks(
        QStringLiteral("<br\\s*/?>|</(p|div|li|h[1-6])\\s*>"), QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    text.replace(breaks, QStringLiteral("\n"));
    text.remove(tags);
    QString out;
    qsizetype at = 0;
    // Copies the text between references and adds one character for each. Decoded text is not
    // scanned again, so "&amp;lt;" becomes "&lt;" and stays so.
    for (auto it = references.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        out += text.mid(at, match.capturedStart() - at);
        const QString ref = match.captured(1);
        // Zero means not decoded, and the reference is then kept as written; an unknown name or a
        // number too large for toUInt() ends that way. "&#65;" and "&#x41;" both give 65, the
        // letter A. Names are matched by case, so "&AMP;" stays.
        char32_t code = 0;
        if (ref.startsWith(QLatin1String("#x")) || ref.startsWith(QLatin1String("#X")))
            code = ref.mid(2).toUInt(nullptr, 16);
        else if (ref.startsWith(QLatin1Char('#')))
            code = ref.mid(1).toUInt();
        else if (named.contains(ref))
            code = named.value(ref).unicode();
        out += code ? QString::fromUcs4(&code, 1) : match.captured(0);
        at = match.capturedEnd();
    }
    out += text.mid(at);
    // Covers en dashes typed in the text as well as decoded ones: "2&ndash;3" ends as "2-3". Em
    // dashes stay.
    out.replace(QChar(0x2013), QLatin1Char('-'));
    // A closing block tag leaves a line break at the end; "<p>Hi</p>" comes out as "Hi" alone.
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}
