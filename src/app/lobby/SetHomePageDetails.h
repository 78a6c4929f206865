/*
 * Declares the records that receive the game switches and the scene object that QML binds for the
 * home. Properties read either members or the services, and each group of them shares one signal,
 * so code that changes a member must emit its group's signal. enter() starts the private routines,
 * which write their results into the members. The tiles follow from the chosen category and the
 * active game names, and ShowGames() brings them into line.
 */
#pragma once

#include "AutoScrollView.h"
#include "GameTiles.h"
#include "HomeHooks.h"
#include "ProfileManager.h"
#include "Scenes.h"
#include "Services.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The member names are data here: offeredGames() collects the names of members set to "1", and
// tiles are matched by them. Renaming a member therefore breaks both the reading of the reply and
// the match with its tile.
struct GameSetting
{
    QString id, teen_patti, dragon_tiger, andar_bahar, point_rummy, private_rummy, pool_rummy, deal_rummy,
        private_table, custom_boot, seven_up_down, car_roulette, jackpot_teen_patti, animal_roulette, color_prediction,
        color_prediction_vertical, poker, head_tails, red_vs_black, ludo_local, ludo_online, ludo_computer, bacarate,
        jhandi_munda, roulette, tournament_rummy, Aviator, aviator_vertical, Lottery, maintainance, added_date,
        updated_date, isDeleted, aviator_ui_type, color_prediction_ui_type;
};
// Has to repeat the members above. One left out is not visited in offeredGames(), so its name
// never joins the active games.
BOOST_DESCRIBE_STRUCT(GameSetting, (),
    (id, teen_patti, dragon_tiger, andar_bahar, point_rummy, private_rummy, pool_rummy, deal_rummy, private_table,
        custom_boot, seven_up_down, car_roulette, jackpot_teen_patti, animal_roulette, color_prediction,
        color_prediction_vertical, poker, head_tails, red_vs_black, ludo_local, ludo_online, ludo_computer, bacarate,
        jhandi_munda, roulette, tournament_rummy, Aviator, aviator_vertical, Lottery, maintainance, added_date,
        updated_date, isDeleted, aviator_ui_type, color_prediction_ui_type))

struct GameRootObject
{
    QString message;
    GameSetting game_setting;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(GameRootObject, (), (message, game_setting, code))

// "DODAvudEduz", the home lobby: the player's header, banners, the offered
// game tiles by category, the audio switches and the doors to every panel.
class SetHomePageDetails : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString username READ username NOTIFY playerChanged)
    Q_PROPERTY(QString userID READ userID NOTIFY playerChanged)
    Q_PROPERTY(QString usercoins READ usercoins NOTIFY playerChanged)
    Q_PROPERTY(int pictureRevision READ pictureRevision NOTIFY playerChanged)
    Q_PROPERTY(int category READ category NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(QStringList activegamenames READ activegamenames NOTIFY tilesChanged)
    Q_PROPERTY(bool comingSoon READ comingSoon NOTIFY comingSoonChanged)
    Q_PROPERTY(bool notificationShown READ notificationShown WRITE setNotificationShown NOTIFY notificationChanged)
    Q_PROPERTY(int bannerCount READ bannerCount NOTIFY playerChanged)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY audioChanged)
    Q_PROPERTY(bool soundMuted READ soundMuted NOTIFY audioChanged)
    Q_PROPERTY(AutoScrollView *carousel READ carousel CONSTANT)
public:
    // The three references are kept, so what they refer to must outlive the scene.
    SetHomePageDetails(Services &services, ProfileManager &profiles, const HomeHooks &hooks, QObject *parent = nullptr);

    // Each call settles the stored one-shot requests and starts the profile, wallet and games
    // requests afresh.
    void enter() override;

    QString username() const;
    QString userID() const;
    QString usercoins() const { return m_usercoins; }
    int pictureRevision() const;
    int category() const { return m_category; }
    QVariantList tiles() const { return m_tiles; }
    QStringList activegamenames() const { return m_activegamenames; }
    bool comingSoon() const { return m_comingSoon; }
    bool notificationShown() const { return m_notificationShown; }
    void setNotificationShown(bool shown);
    int bannerCount() const;
    bool musicMuted() const { return m_services.sound.musicMuted(); }
    bool soundMuted() const { return m_services.sound.soundMuted(); }
    // Points to a member, so the scene owns it and QML must not delete it. The address stays the
    // same for the scene's life, which is why the property can be CONSTANT.
    AutoScrollView *carousel() { return &m_carousel; }
    // The profile picture as Base64 of a PNG, set in enter().
    QString base64forimg;

    // Takes a tiles::Category number from 0 to 4; others are logged and change nothing.
    Q_INVOKABLE void ShowGames(int selected);
    // Takes the row's place in tiles, not the tile's own Index.
    Q_INVOKABLE void tap(int row);
    Q_INVOKABLE void opengame(const QString &game);
    Q_INVOKABLE void openPanel(const QString &name);
    Q_INVOKABLE void showaddcash();
    Q_INVOKABLE void showwithdraw();
    Q_INVOKABLE void ToggleMusic(bool muted) { m_services.sound.ToggleMusic(muted); }
    Q_INVOKABLE void ToggleSound(bool muted) { m_services.sound.ToggleSound(muted); }
    Q_INVOKABLE void OpenPrivacyPolicy() { openwebview(QStringLiteral("privacy-policy")); }
    Q_INVOKABLE void OpenSupport() { openwebview(QStringLiteral("contact-us")); }
    Q_INVOKABLE void OpenTurmCondition() { openwebview(QStringLiteral("terms-conditions")); }
    // The player texts, from the store.
    Q_INVOKABLE void refreshTexts();
    // The wallet refresh, then the balance texts.
    Q_INVOKABLE void refreshWallet() { walletRefresh(*this); }

    // Uses no state of the scene, so it can be called without one.
    static QString CleanHtml(const QString &html);
    void setsettings(const QString &contactinfo, const QString &termsinfo, const QString &privacyinfo,
        const QString &about, const QString &refund);

signals:
    void playerChanged();
    void tilesChanged();
    void comingSoonChanged();
    void notificationChanged();
    void audioChanged();

private:
    // These routines suspend while they wait and then go on using self, so the scene must still
    // exist whenever one of them resumes.
    static Routine firstProfile(SetHomePageDetails &self);
    static Routine walletRefresh(SetHomePageDetails &self);
    static Routine offeredGames(SetHomePageDetails &self);
    static Routine comingsoonpanel(SetHomePageDetails &self);
    void openwebview(const QString &path);

    Services &m_services;
    ProfileManager &m_profiles;
    const HomeHooks &m_hooks;
    AutoScrollView m_carousel;
    // Finished text, either formatted from the stored wallet or sent by ProfileManager.
    QString m_usercoins;
    int m_category = 0;
    QVariantList m_tiles;
    // The records behind m_tiles, row for row; tap() reads them.
    QList<GameTile> m_shown;
    // Empty until the switches first arrive; a later failed request keeps the last names.
    QStringList m_activegamenames;
    bool m_comingSoon = false;
    int m_comingSoonRuns = 0;
    bool m_notificationShown = false;
    QVariantMap m_legal; // the settings panel's pages
};
