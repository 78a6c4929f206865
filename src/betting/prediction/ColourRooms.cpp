/*
 * Describes the timed rooms as table rows and derives from a row what the rest of the screen
 * needs. find turns a mode into its row, and game expands that row into the RoundGame settings
 * with its paths, events and bet areas. clock stands apart and formats the seconds of a tick.
 */
#include "ColourRooms.h"

namespace rooms {

const QList<ColourRoom> &all()
{
    // Built on the first call and kept for the rest of the program, which is what lets callers
    // hold on to the pointers that find returns.
    static const QList<ColourRoom> list = {
        {0, QStringLiteral("/color_prediction"), QStringLiteral("color_prediction_timer"),
            QStringLiteral("color_prediction_status"), QStringLiteral("ColorPrediction"), QStringLiteral("30_Sec"),
            QStringLiteral("30 Sec")},
        {1, QStringLiteral("/color_prediction_1min"), QStringLiteral("color_prediction_1min_timer"),
            QStringLiteral("color_prediction_1min_status"), QStringLiteral("ColorPrediction1Min"),
            QStringLiteral("1_Min"), QStringLiteral("1 Min")},
        {3, QStringLiteral("/color_prediction_3min"), QStringLiteral("color_prediction_3min_timer"),
            QStringLiteral("color_prediction_3min_status"), QStringLiteral("ColorPrediction3Min"),
            QStringLiteral("3_Min"), QStringLiteral("3 Min")},
        {5, QStringLiteral("/color_prediction_5min"), QStringLiteral("color_prediction_5min_timer"),
            QStringLiteral("color_prediction_5min_status"), QStringLiteral("ColorPrediction5Min"),
            QStringLiteral("5_Min"), QStringLiteral("5 Min")},
    };
    return list;
}

// Searches by mode, not by index: 3 finds the third row, while 2 finds nothing and gives null.
const ColourRoom *find(int mode)
{
    for (const ColourRoom &room : all()) {
        if (room.mode == mode)
            return &room;
    }
    return nullptr;
}

RoundGame game(const ColourRoom &room)
{
    RoundGame game;
    game.title = QStringLiteral("Color Prediction");
    game.nameSpace = room.nameSpace;
    game.timerEvent = room.timerEvent;
    game.statusEvent = room.statusEvent;
    // For the prefix "ColorPrediction1Min" this becomes "api/ColorPrediction1Min/place_bet".
    game.betPath = QStringLiteral("api/") + room.prefix + QStringLiteral("/place_bet");
    game.resultPath = QStringLiteral("api/") + room.prefix + QStringLiteral("/get_result");
    game.restBase = Base::Socket;
    game.roundKey = QStringLiteral("cpid");
    const QStringList names = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("Green"), QStringLiteral("Violet"), QStringLiteral("Red"),
        QStringLiteral("Big"), QStringLiteral("Small")};
    // Codes follow the position up to 12 and then skip two: Red at 12 is "12", Big at 13 is "15"
    // and Small at 14 is "16". The order of the names therefore decides the codes sent with bets.
    for (int i = 0; i < names.size(); ++i)
        game.areas.append({QString::number(i < 13 ? i : i + 2), names.at(i), QString()});
    game.chips = {};
    game.balanceTest = RoundGame::BalanceTest::None;
    game.sharedToast = true;
    game.toastMs = 3000;
    return game;
}

QString clock(const QString &seconds)
{
    bool whole = false;
    const int t = seconds.toInt(&whole);
    // The empty result tells tick that the text is no usable time, and it then shows the raw text
    // instead.
    if (!whole || t < 0)
        return {};
    // Both parts are padded to two digits, so 75 gives "01:15". Minutes do not roll over into
    // hours: 3600 gives "60:00".
    return QStringLiteral("%1:%2").arg(t / 60, 2, 10, QLatin1Char('0')).arg(t % 60, 2, 10, QLatin1Char('0'));
}

} // namespace rooms
