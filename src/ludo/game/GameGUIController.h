#pragma once

#include "BoardPlay.h"
#include "LudoSession.h"

#include "Routine.h"
#include "Scenes.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <memory>

namespace ludo {

// The board screen: the seats around the board, the pawns as they walk, the
// dice, the turn clocks, chat bubbles, the finish window and the way out.
// The rules and the turns are BoardPlay's; this shows them and takes the
// player's taps.
class GameGUIController final : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QVariantList seats READ seats NOTIFY seatsChanged)
    Q_PROPERTY(QVariantList pawns READ pawns NOTIFY pawnsChanged)
    Q_PROPERTY(QVariantMap dice READ dice NOTIFY diceChanged)
    Q_PROPERTY(QVariantMap clock READ clock NOTIFY clockChanged)
    Q_PROPERTY(QString firstPrize READ firstPrize NOTIFY seatsChanged)
    Q_PROPERTY(QString secondPrize READ secondPrize NOTIFY seatsChanged)
    Q_PROPERTY(QString modeName READ modeName CONSTANT)
    Q_PROPERTY(QList<int> homeLocks READ homeLocks NOTIFY seatsChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY diceChanged)
    Q_PROPERTY(bool chatShown READ chatShown NOTIFY chatChanged)
    Q_PROPERTY(QString chatButtonText READ chatButtonText NOTIFY chatChanged)
    Q_PROPERTY(QStringList phrases READ phrases CONSTANT)
    Q_PROPERTY(int emojiCount READ emojiCount CONSTANT)
    Q_PROPERTY(bool tipButton READ tipButton NOTIFY finishChanged)
    Q_PROPERTY(bool tipShown READ tipShown NOTIFY finishChanged)
    Q_PROPERTY(QVariantMap finish READ finish NOTIFY finishChanged)
    Q_PROPERTY(QVariantMap playerInfo READ playerInfo NOTIFY playerInfoChanged)
    Q_PROPERTY(bool leaving READ leaving NOTIFY leavingChanged)
public:
    struct Options
    {
        BoardPlay::Timing timing;
    };
    GameGUIController(LudoSession &session, Options options, QObject *parent = nullptr);
    ~GameGUIController() override;

    void enter() override;
    void pause() override;
    void resume() override;

    QVariantList seats() const;
    QVariantList pawns() const;
    QVariantMap dice() const;
    QVariantMap clock() const;
    QString firstPrize() const { return m_firstPrize; }
    QString secondPrize() const { return m_secondPrize; }
    QString modeName() const;
    QList<int> homeLocks() const;
    bool waiting() const { return m_play && !m_play->started(); }
    bool chatShown() const { return m_chatShown; }
    QString chatButtonText() const;
    QStringList phrases() const;
    int emojiCount() const;
    bool tipButton() const { return m_tipButton; }
    bool tipShown() const { return m_tipShown; }
    QVariantMap finish() const { return m_finish; }
    QVariantMap playerInfo() const { return m_info; }
    bool leaving() const { return m_leaving; }
    const Match *match() const { return m_play ? &m_play->match() : nullptr; }

    Q_INVOKABLE void RollDice();
    Q_INVOKABLE void MakeMove(int pawn);
    Q_INVOKABLE void ShowHideChatWindow();
    Q_INVOKABLE void SendMessageEvent(const QString &phrase);
    Q_INVOKABLE void SendMessageEventEmoji(int index);
    Q_INVOKABLE void ButtonClick(int seat);
    Q_INVOKABLE void ShowPlayerInfo(int seat);
    Q_INVOKABLE void HidePlayerInfo();
    Q_INVOKABLE void ShareScreenShot();
    Q_INVOKABLE void TIPButton();
    Q_INVOKABLE void LeaveGame(bool finishWindow);
    // The clock of a seat ran below its last quarter.
    Q_INVOKABLE void clockLow(int seat);

signals:
    void seatsChanged();
    void pawnsChanged();
    void diceChanged();
    void clockChanged();
    void chatChanged();
    void finishChanged();
    void playerInfoChanged();
    void leavingChanged();
    // A seat's bubble shows a phrase (emoji < 0) or an emoji.
    void bubble(int seat, const QString &text, int emoji);

private:
    struct SeatView
    {
        QString avatar;
        int corner = 0;
        int place = 0;
        bool left = false;
        bool warned = false;
    };

    void setUp();
    void wirePlay();
    void takeEvent(int code, const wire::Content &content, int sender);
    void ready();
    void onMoved(int seat, int pawn, const MoveResult &result);
    // The drawn pawns of one seat (or of all) jump to where the rules hold them.
    void syncPawns(int only = -1);
    void botReaction(int owner);
    void showFinishWindow(const QString &first, const QString &second);
    QString ownNickname() const;
    void stayOnBoard();
    void left();

    static Routine walk(GameGUIController &self, QList<PawnRef> movers, bool entered, int generation);
    static Routine reaction(GameGUIController &self, int owner);
    static Routine winReport(GameGUIController &self);
    static Routine leaveTable(GameGUIController &self);

    LudoSession &m_session;
    Options m_options;
    std::unique_ptr<BoardPlay> m_play;
    QList<SeatView> m_seatViews;
    QList<std::array<int, PawnsPerSeat>> m_shown; // the drawn route positions
    int m_walk = 0;
    int m_requiredToStart = 2;
    int m_ready = 1;
    // What the set-up decided before the first turn: a player already gone
    // may leave the own player the last one in, the winner.
    Effects m_early;
    int m_diceSeat = 0;
    int m_diceValue = 6;
    bool m_rolling = false;
    int m_clockSeat = -1;
    bool m_clockRunning = false;
    int m_clockRound = 0;
    QString m_firstPrize, m_secondPrize;
    bool m_chatShown = false;
    bool m_reacting = false;
    bool m_tipButton = false;
    bool m_tipShown = false;
    bool m_finishActive = false;
    bool m_leaving = false;
    QVariantMap m_finish;
    QVariantMap m_info;
};

} // namespace ludo
