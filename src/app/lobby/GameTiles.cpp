/*
 * Holds the fixed table of game tiles for the home and decides what pressing one does. shown picks
 * the tiles for a category from those the caller reports as active, and action sorts a tile into a
 * panel, a scene, a coming soon notice or nothing. Index ties the table to the two switches: a
 * tile without a panel needs its number in one of them, or pressing it has no effect.
 */
#include "GameTiles.h"

using namespace Qt::Literals::StringLiterals;

// Gives the view the tile under string keys. The category bits are left out, since shown has
// already filtered on them.
QVariantMap GameTile::toMap() const
{
    return {{QStringLiteral("Index"), Index}, {QStringLiteral("name"), name}, {QStringLiteral("title"), title},
        {QStringLiteral("icon"), icon}, {QStringLiteral("top"), colourTop}, {QStringLiteral("bottom"), colourBottom},
        {QStringLiteral("panel"), panel}};
}

namespace tiles {
namespace {

// Gives each category its own bit, so that one tile can belong to several: an enumerator of value
// 2 becomes 4, and masks are combined with a bitwise or.
constexpr unsigned bit(Category c)
{
    return 1u << unsigned(c);
}

} // namespace

// The table is built on the first call and shared from then on, so callers get a reference to one
// constant list. Its order is the order in which tiles are shown.
const QList<GameTile> &all()
{
    // Each row gives Index, name, title, icon, the two colours, the category bits and the panel.
    // The name is compared with the active game names, so its spelling must stay as it is even
    // where the title differs, as in "bacarate" and "Baccarat". Names may repeat: "dragon_tiger"
    // stands on rows 31 and 10, so one active name brings up both tiles. Rows with Index -1 have
    // no scene and depend on their panel.
    static const QList<GameTile> table = {
        {32, u"tournament_rummy"_s, u"Rummy Tournament"_s, u"trophy"_s, u"#7B4BFF"_s, u"#3A1C8C"_s, bit(Rummy), {}},
        {8, u"point_rummy"_s, u"Point Rummy"_s, u"cards"_s, u"#1FA672"_s, u"#0B5A3C"_s, bit(Rummy), {}},
        {22, u"deal_rummy"_s, u"Deal Rummy"_s, u"cards"_s, u"#1B8FA8"_s, u"#0B4A5A"_s, bit(Rummy), {}},
        {23, u"pool_rummy"_s, u"Pool Rummy"_s, u"cards"_s, u"#2E6FE0"_s, u"#15307A"_s, bit(Rummy), {}},
        {-1, u"private_rummy"_s, u"Private Rummy"_s, u"key"_s, u"#4E5BD6"_s, u"#222A78"_s, bit(Rummy),
            u"PrivateRummy"_s},
        {9, u"teen_patti"_s, u"Teen Patti"_s, u"crown"_s, u"#C2266E"_s, u"#5E0E3A"_s, bit(Small), {}},
        {-1, u"private_table"_s, u"Private Table"_s, u"key"_s, u"#A3338F"_s, u"#4C1246"_s, bit(Small),
            u"PrivateTable"_s},
        {-1, u"custom_boot"_s, u"Custom Boot"_s, u"gem"_s, u"#8C3BD1"_s, u"#3F1570"_s, bit(Small), u"CustomBoot"_s},
        {29, u"ludo_online"_s, u"Ludo"_s, u"dice"_s, u"#E0A21B"_s, u"#7A4A05"_s, bit(Small), {}},
        {16, u"head_tails"_s, u"Head & Tail"_s, u"coin"_s, u"#7E4CF5"_s, u"#34187F"_s, bit(Coin), {}},
        {31, u"dragon_tiger"_s, u"Dragon vs Tiger"_s, u"dragon"_s, u"#E2552B"_s, u"#7A1E12"_s, bit(Small), {}},
        {10, u"dragon_tiger"_s, u"Dragon Tiger Solo"_s, u"tiger"_s, u"#D9782A"_s, u"#6E3310"_s, bit(Small), {}},
        {20, u"Aviator"_s, u"Aviator"_s, u"airplane"_s, u"#2E8BFF"_s, u"#123A8A"_s, bit(Roulette), {}},
        {6, u"animal_roulette"_s, u"Animal Roulette"_s, u"lion"_s, u"#149E9B"_s, u"#0A4A52"_s, bit(Roulette), {}},
        {14, u"car_roulette"_s, u"Car Roulette"_s, u"car"_s, u"#5A64B8"_s, u"#252B62"_s, bit(Roulette), {}},
        {24, u"jackpot_teen_patti"_s, u"Jackpot"_s, u"slot"_s, u"#1E9E5E"_s, u"#0B4A2C"_s, bit(Small), {}},
        {1, u"andar_bahar"_s, u"Andar Bahar"_s, u"joker"_s, u"#E0662B"_s, u"#7A2A0E"_s, bit(Small), {}},
        {2, u"bacarate"_s, u"Baccarat"_s, u"diamond"_s, u"#2A7FD6"_s, u"#10386E"_s, bit(Small), {}},
        {15, u"red_vs_black"_s, u"Red & Black"_s, u"heart"_s, u"#D6304A"_s, u"#5E0F1E"_s, bit(Small), {}},
        {11, u"seven_up_down"_s, u"7 Up Down"_s, u"dice"_s, u"#C9452E"_s, u"#5A1A10"_s, bit(Coin), {}},
        {28, u"jhandi_munda"_s, u"Jhandi Munda"_s, u"dice"_s, u"#B0691D"_s, u"#4E2B08"_s, bit(Coin), {}},
        {3, u"roulette"_s, u"Roulette"_s, u"star"_s, u"#B02A3E"_s, u"#3E0A16"_s, bit(Roulette), {}},
        {25, u"color_prediction"_s, u"Colour Prediction"_s, u"sparkles"_s, u"#9A3BE0"_s, u"#3E1275"_s, bit(Roulette),
            {}},
        {27, u"color_prediction_vertical"_s, u"Colour Rooms"_s, u"crystal"_s, u"#5B3BE0"_s, u"#24157A"_s, bit(Roulette),
            {}},
        {21, u"poker"_s, u"Poker"_s, u"spade"_s, u"#3A4A6E"_s, u"#161E36"_s, bit(Small), {}},
        {30, u"ludo_local"_s, u"Local Ludo"_s, u"dice"_s, u"#C98A1A"_s, u"#5E3D06"_s, bit(Small), {}},
        {18, u"ludo_computer"_s, u"Ludo vs Computer"_s, u"dice"_s, u"#8E7A2A"_s, u"#3E320A"_s, bit(Small), {}},
        {17, u"aviator_vertical"_s, u"Aviator X"_s, u"rocket"_s, u"#3A70E0"_s, u"#142A6E"_s, bit(Roulette), {}},
        {13, u"Lottery"_s, u"Lottery"_s, u"ticketemoji"_s, u"#D6A21E"_s, u"#6A4A06"_s, bit(Coin), {}},
    };
    return table;
}

// Maps a tile number to the name of its scene, and gives an empty text for a number without one,
// which action uses as its test. Several numbers may lead to one scene, as 2 and 26 do.
QString sceneFor(int Index, bool ludoLoaded)
{
    switch (Index) {
    case 0: return QStringLiteral("7UpDown");
    case 1: return QStringLiteral("AndarBahar_NewSecene");
    case 2: return QStringLiteral("Baccarat");
    case 3: return QStringLiteral("EuropeanRoulette_mobile");
    case 6: return QStringLiteral("Animal Roullete");
    case 8: return QStringLiteral("Join_Table");
    case 9: return QStringLiteral("TeenPatti_JoinTable");
    case 10: return QStringLiteral("DNTLocal");
    case 11: return QStringLiteral("New7UPDown");
    case 14: return QStringLiteral("CarRoullete");
    case 15: return QStringLiteral("RedBlack");
    case 16: return QStringLiteral("Head&Tail");
    case 20: return QStringLiteral("aviator");
    case 21: return QStringLiteral("table");
    case 22: return QStringLiteral("Join_Table(Deal)");
    case 23: return QStringLiteral("Join_Table(Pool)");
    case 24: return QStringLiteral("JackPotTeenPatti");
    case 25: return QStringLiteral("Color_Prediction");
    case 26: return QStringLiteral("Baccarat");
    case 27: return QStringLiteral("ColorVerticle");
    case 28: return QStringLiteral("JhundiMunda");
    // The only scene that depends on state: ludo goes to its menu once loaded and through its
    // splash before that.
    case 29: return ludoLoaded ? QStringLiteral("MenuScene") : QStringLiteral("LoginSplash");
    case 30: return QStringLiteral("LocalLudo");
    case 31: return QStringLiteral("DNT");
    case 32: return QStringLiteral("Select Tournament");
    default: return {};
    }
}

Action action(const GameTile &tile)
{
    // The panel is tested first because the tiles that have one carry Index -1, which would
    // otherwise fall through to Nothing.
    if (!tile.panel.isEmpty())
        return Action::Panel;
    switch (tile.Index) {
    case 13:
    case 17:
    case 18:
    case 19:
    // Tiles 13, 17 and 18 are in the table but have no scene. Without these cases they would end
    // as Nothing, and the player would get no notice.
    case 33: return Action::ComingSoon;
    // Only whether a name exists matters here, so the ludo flag can be false: 29 has a scene
    // either way. The caller that opens the scene has to pass the real state.
    default: return sceneFor(tile.Index, false).isEmpty() ? Action::Nothing : Action::Scene;
    }
}

QList<GameTile> shown(int category, const QStringList &activegamenames)
{
    QList<GameTile> out;
    for (const GameTile &tile : all()) {
        // All is tested on its own because no tile carries a bit for it. For other categories the
        // mask decides: a tile with only bit(Small) gives 0 against bit(Coin) and is left out.
        const bool listed = category == All || (tile.categories & bit(Category(category)));
        // The active names apply to All as well, so an empty list of names shows no tiles in any
        // category.
        if (listed && activegamenames.contains(tile.name))
            out.append(tile);
    }
    return out;
}

} // namespace tiles
