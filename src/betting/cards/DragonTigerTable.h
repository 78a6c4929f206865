#pragma once

#include "RoundClient.h"

// What the two Dragon vs Tiger screens share: the game's areas, the two
// cards that turn over, the winner's glow and the banners.
class DragonTigerTable : public RoundClient
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString dragonCard READ dragonCard NOTIFY cardsChanged)
    Q_PROPERTY(QString tigerCard READ tigerCard NOTIFY cardsChanged)
    Q_PROPERTY(bool turned READ turned NOTIFY cardsChanged)
    Q_PROPERTY(bool startBanner READ startBanner NOTIFY bannerChanged)
    Q_PROPERTY(bool stopBanner READ stopBanner NOTIFY bannerChanged)
    Q_PROPERTY(bool hasHistory READ hasHistory CONSTANT)
public:
    DragonTigerTable(Services &services, RoundGame game, bool hasHistory, QObject *parent = nullptr);

    // The socket game's row; the local round borrows its names and areas.
    static RoundGame game();

    QString dragonCard() const { return m_dragonCard; }
    QString tigerCard() const { return m_tigerCard; }
    bool turned() const { return m_turned; }
    bool startBanner() const { return m_startBanner; }
    bool stopBanner() const { return m_stopBanner; }
    bool hasHistory() const { return m_hasHistory; }

    Q_INVOKABLE void ClickedDragon() { tapArea(0); }
    Q_INVOKABLE void ClickedTiger() { tapArea(1); }
    Q_INVOKABLE void ClickedTie() { tapArea(2); }

signals:
    void cardsChanged();
    void bannerChanged();

protected:
    // Any code but Dragon's and Tiger's is a tie.
    int areaOfWinning(const QString &winning) const override;
    void turnCards();
    void showFaces(const QString &dragon, const QString &tiger);
    void turnBack();
    void showWinner(int area);
    void setBanners(bool start, bool stop);

private:
    QString m_dragonCard;
    QString m_tigerCard;
    bool m_turned = false;
    bool m_startBanner = false;
    bool m_stopBanner = false;
    const bool m_hasHistory;
};
