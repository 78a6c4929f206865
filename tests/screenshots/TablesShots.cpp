/*
 * Plays a teen patti table and a poker table through the app's own controls and pictures their
 * states as they come up. Both runs open a lobby, join a table and then hand waitFor a predicate
 * that reads the scene's manager, takes the pictures still owed and makes the next move. The moves
 * are what carry the game on to the later states, so pictures and play can't be separated. Local
 * flags keep a state from being pictured twice, and both runs end by leaving the table and waiting
 * for the scene that follows.
 */
#include "TablesShots.h"

#include "PokerGameSocketManager.h"
#include "TeenPattiSocketManager.h"

void teenPattiShots(UiDriver &app, Shots &shots)
{
    app.client().scenes().open(QStringLiteral("TeenPatti_JoinTable"));
    shots.expect(app.waitForScene(QStringLiteral("TeenPatti_JoinTable")), "teen patti lobby");
    shots.expect(app.waitForControl(QStringLiteral("Join table 2")), "teen patti rows");
    shots.take(app, QStringLiteral("TeenPatti_JoinTable"));
    app.tap(QStringLiteral("Private Table"));
    app.type(QStringLiteral("Boot amount"), QStringLiteral("25"));
    shots.take(app, QStringLiteral("TeenPatti_JoinTable-private"));
    closeAll(app);
    app.tap(QStringLiteral("Custom Boot"));
    shots.take(app, QStringLiteral("TeenPatti_JoinTable-custom"));
    closeAll(app);

    app.tap(QStringLiteral("Join table 2"));
    shots.expect(app.waitForScene(QStringLiteral("TeenPatti_GamePlay")), "teen patti table");
    // Looked up afresh at each use, because the manager goes with the scene now open. The cast
    // gives null when that manager is of another type, which the playing loop below takes to mean
    // that the table is gone.
    const auto table = [&] { return qobject_cast<TeenPattiSocketManager *>(app.client().scenes().manager()); };
    app.waitFor([&] { return table() && table()->waiting(); }, 10000);
    shots.take(app, QStringLiteral("TeenPatti_GamePlay-waiting"), 300);
    shots.expect(
        app.waitFor([&] { return table()->TPresponseData().game_status == 1; }, shotPatience), "teen patti deal");
    shots.take(app, QStringLiteral("TeenPatti_GamePlay-deal"), 250);
    shots.expect(app.waitFor([&] { return table()->panelShown(); }, shotPatience), "teen patti turn");
    shots.take(app, QStringLiteral("TeenPatti_GamePlay"), 400);
    app.tap(QStringLiteral("See"));
    app.waitFor([&] { return !table()->handLabel().isEmpty(); }, 8000);
    shots.take(app, QStringLiteral("TeenPatti_GamePlay-seen"), 500);
    // The states as they come, over as many games as they take: a stake on
    // its way to the pile, a bot's side show question, a side show's two
    // hands, the two hands of a show, the winner and the next countdown.
    bool chipOut = false, chip = false, asked = false, revealed = false, shown = false, won = false, counted = false;
    // The stake's flight is announced by a signal, not by a state that can be polled, so it is
    // latched here until the loop next looks. With the table as context object too, the connection
    // ends when the table is destroyed.
    QObject::connect(table(), &TeenPattiSocketManager::chipsToPot, table(), [&] { chipOut = true; });
    QString sideShowIn; // one request a game: a new one replaces the last
    app.waitFor(
        [&] {
            // A vanished table ends the wait with true, so waitFor's own result can't tell success
            // from an early end. The six flags are checked again after the loop for that reason.
            TeenPattiSocketManager *t = table();
            if (!t)
                return true;
            const TPGameResponseData &st = t->TPresponseData();
            if (chipOut && !chip) {
                chip = true;
                shots.take(app, QStringLiteral("TeenPatti_GamePlay-stake"), 800);
            }
            if (t->sideShowAsked() && !asked) {
                asked = true;
                shots.take(app, QStringLiteral("TeenPatti_GamePlay-sideshow-asked"), 400);
            }
            // Kept apart from the picture's condition so that later questions are accepted too,
            // not just the pictured one. Accepting also leads to the next picture, which needs the
            // side show's cards.
            if (t->sideShowAsked())
                app.tap(QStringLiteral("Accept"));
            if (!revealed && st.game_status == 1 && !st.slide_show_from_cards.isEmpty()) {
                revealed = true;
                shots.take(app, QStringLiteral("TeenPatti_GamePlay-sideshow"), 400);
            }
            if (!shown && !t->showPanel().isEmpty()) {
                shown = true;
                shots.take(app, QStringLiteral("TeenPatti_GamePlay-show"), 2500); // settled: the loser greyed
            }
            // Status 2 alone isn't enough: the show panel must be empty and the amount must differ
            // from "0.0", so a result still covered by the two hands of a show doesn't pass for
            // the winner's picture.
            if (!won && st.game_status == 2 && t->showPanel().isEmpty() && t->amounttext() != QLatin1String("0.0")) {
                won = true;
                shots.take(app, QStringLiteral("TeenPatti_GamePlay-winner"), 300);
            }
            // Waits for the winner's picture, so that the countdown shown is the one that follows
            // a finished game and not an earlier one.
            if (won && !counted && t->countdown() > 0) {
                counted = true;
                shots.take(app, QStringLiteral("TeenPatti_GamePlay-countdown"), 300);
            }
            // An own turn left alone for 29 s leaves the table: always move.
            const QString chaal =
                QStringLiteral("Chaal %1").arg(t->actions().value(QStringLiteral("single")).toString());
            bool moved = false;
            // Empty once a side show was tried in this game, and the loop below skips empty names.
            // With sideShowIn equal to the active game's id the choice is just Show or Chaal; a
            // new id brings Side Show back.
            const QString sideShow = sideShowIn == st.active_game_id ? QString() : QStringLiteral("Side Show");
            // The order is the preference: Show, then Side Show, then the plain stake, whose label
            // carries its amount, so a "single" of 50 is looked for as "Chaal 50". The panel and
            // the open question are tested again for each name because a tap may have changed
            // them.
            for (const QString &name : {QStringLiteral("Show"), sideShow, chaal})
                if (!moved && !name.isEmpty() && t->panelShown() && !t->sideShowAsked() && app.find(name)) {
                    moved = app.tap(name);
                    if (name == sideShow)
                        sideShowIn = st.active_game_id;
                }
            // A fallback for a turn on which none of the moves above went through, so that the
            // hand is at least looked at.
            if (t->panelShown() && !moved && app.find(QStringLiteral("See")))
                app.tap(QStringLiteral("See"));
            return chip && asked && revealed && shown && won && counted;
        },
        240000);
    shots.expect(chip && asked && revealed && shown && won && counted, "teen patti states");
    app.tap(QStringLiteral("Leave table"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "teen patti leave");
}

void pokerShots(UiDriver &app, Shots &shots)
{
    app.client().scenes().open(QStringLiteral("Join_Table"));
    shots.expect(app.waitForScene(QStringLiteral("Join_Table")), "table list");
    app.tap(QStringLiteral("Teen Patti"));
    shots.expect(app.waitForControl(QStringLiteral("Join table 2")), "table list teen patti");
    shots.take(app, QStringLiteral("Join_Table-teenpatti"), 300);
    app.tap(QStringLiteral("Poker"));
    shots.expect(app.waitForControl(QStringLiteral("Join room Goa")), "table list poker");
    shots.take(app, QStringLiteral("Join_Table-poker"), 800);

    app.client().scenes().open(QStringLiteral("table"));
    shots.expect(app.waitForScene(QStringLiteral("table")), "poker lobby");
    shots.expect(app.waitForControl(QStringLiteral("Join room Goa")), "poker rooms");
    shots.take(app, QStringLiteral("table"), 800);
    app.tap(QStringLiteral("Join room Goa"));
    shots.expect(app.waitForScene(QStringLiteral("GamePlay")), "poker table");
    // Fetched on each call for the same reason as at the teen patti table: the manager changes
    // with the scene.
    const auto table = [&] { return qobject_cast<PokerGameSocketManager *>(app.client().scenes().manager()); };
    shots.expect(app.waitFor([&] { return table() && table()->countdown() > 0; }, 10000), "poker countdown");
    shots.take(app, QStringLiteral("GamePlay-countdown"), 300);
    shots.expect(app.waitFor([&] { return table()->gamedata().game_status == 1; }, 20000), "poker deal");
    shots.take(app, QStringLiteral("GamePlay-deal"), 250);
    bool turn = false, flop = false, river = false;
    app.waitFor(
        [&] {
            PokerGameSocketManager *t = table();
            // A panel other than NoPanel means the player has a move to make; between turns the
            // predicate just tests for the end of the game.
            if (t->panel() != PokerGameSocketManager::NoPanel) {
                // At most one picture is taken a turn, and the first turn gets the plain one
                // whatever lies on the table. Turns with 0, 3, 4 and 5 middle cards give the plain
                // picture, the flop, none and the river.
                const int out = int(t->gamedata().middle_card.size());
                if (!turn) {
                    turn = true;
                    // Moves the raise slider for the picture's sake; the move made below is still
                    // a check or a call.
                    t->SliderRaise(60);
                    shots.take(app, QStringLiteral("GamePlay"), 500);
                } else if (out >= 3 && !flop) {
                    flop = true;
                    shots.take(app, QStringLiteral("GamePlay-flop"), 500);
                } else if (out == 5 && !river) {
                    river = true;
                    shots.take(app, QStringLiteral("GamePlay-river"), 500);
                }
                const QString next =
                    t->panel() == PokerGameSocketManager::CheckPanel ? QStringLiteral("CHECK") : t->calltext();
                // Chosen after the pictures, from the panel as it stands then, since taking them
                // lets time pass. Without this tap the turn would not be answered and the hand
                // would not move on.
                app.tap(next);
            }
            // The hand may finish before the flop or the river reaches an own turn, so those two
            // flags aren't counted as failures.
            return t->gamedata().game_status == 2;
        },
        120000);
    shots.take(app, QStringLiteral("GamePlay-winner"), 600);
    app.tap(QStringLiteral("Leave table"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "poker leave");
}
