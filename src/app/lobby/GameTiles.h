#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The home screen's tiles: what each one shows, which switch offers it, which
// categories list it and what a tap does.
struct GameTile
{
    int Index = -1; // the tile number; decides the tap
    QString name;   // the switch of game_on_off that offers it
    QString title;
    QString icon;
    QString colourTop, colourBottom;
    unsigned categories = 0; // bit 1 rummy, 2 small games, 3 roulette, 4 coin games
    QString panel;           // tiles that open a dialog rather than a scene

    QVariantMap toMap() const;
};

namespace tiles {

enum Category { All = 0, Rummy = 1, Small = 2, Roulette = 3, Coin = 4 };

const QList<GameTile> &all();
// The scene a tap opens, "" for coming soon or nothing (see action()).
QString sceneFor(int Index, bool ludoLoaded);
enum class Action { Scene, ComingSoon, Panel, Nothing };
Action action(const GameTile &tile);
// The tiles of a category whose switch is on, in table order.
QList<GameTile> shown(int category, const QStringList &activegamenames);

} // namespace tiles
