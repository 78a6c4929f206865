#include "TablesShots.h"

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
    const auto table = [&] { return qobject_cast<TeenPattiSocketManager *>(app.client().scenes().manager()); };
    app.waitFor([&] { return table() && table()->waiting(); }, 10000);
    shots.take(app, QStringLiteral("TeenPatti_GamePlay-waiting"), 300);
    shots.expect(app.waitFor([&] { return table()->TPresponseData().game_status == 1; }, 20000), "teen patti deal");
    shots.take(app, QStringLiteral("TeenPatti_GamePlay-deal"), 250);
    shots.expect(app.waitFor([&] { return table()->panelShown(); }, 20000), "teen patti turn");
    shots.take(app, QStringLiteral("TeenPatti_GamePlay"), 400);
    app.tap(QStringLiteral("See"));
    app.waitFor([&] { return !table()->handLabel().isEmpty(); }, 8000);
    shots.take(app, QStringLiteral("TeenPatti_GamePlay-seen"), 500);
    app.waitFor(
        [&] {
            for (const char *name : {"Show", "Side Show"})
                if (app.find(QString::fromLatin1(name)))
                    app.tap(QString::fromLatin1(name));
            return table()->TPresponseData().game_status == 2;
        },
        90000);
    shots.take(app, QStringLiteral("TeenPatti_GamePlay-winner"), 2600);
    app.waitFor([&] { return table()->countdown() > 0; }, 12000);
    shots.take(app, QStringLiteral("TeenPatti_GamePlay-countdown"), 300);
    app.tap(QStringLiteral("Leave table"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "teen patti leave");
}
