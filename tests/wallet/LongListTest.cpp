/*
 * Counts the row delegates a WalletList makes, and times a scroll through it, for a short and a
 * very long statement. openAndScroll builds the whole chain anew for each length, from a scripted
 * reply through ListLoader to the QML list, waits for the rows and then moves the view by hand.
 * The test compares the two results.
 */
#include "AccountRig.h"
#include "ListLoader.h"
#include "Shell.h"
#include "WalletLists.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Links the static QML modules into the test, so that the inline QML below can import
// Cardroom.Wallet.
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_WalletPlugin)

namespace {

QByteArray statement(int rows)
{
    QByteArray out = R"({"code":200,"statement":[)";
    for (int i = 0; i < rows; ++i) {
        out += (i ? "," : "") + QByteArrayLiteral(R"({"source":"Game","source_id":")") + QByteArray::number(i)
            + R"(","current_wallet":"1000.00","amount":"-10.00","added_date":"2024-03-05 14:07:09"})";
    }
    return out + "]}";
}

struct Shown
{
    int created = 0; // delegates made at any moment, the largest count seen
    qint64 ms = 0;
};

int liveDelegates(QQuickItem *view)
{
    QQuickItem *content = view->property("contentItem").value<QQuickItem *>();
    int live = 0;
    for (QQuickItem *child : content->childItems())
        live += child->isVisible();
    return live;
}

// Fills a list of the given length, then scrolls it to the end and back.
Shown openAndScroll(int rows)
{
    AccountRig rig;
    rig.server.reply(QStringLiteral("api/User/getStatement"), statement(rows));
    ListLoader loader(*rig.services);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Shell shell(nullptr, &rig.toasts, QStringLiteral("Cardroom"));
    Shell::provide(engine, &shell);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Cardroom.Wallet\nWalletList { width: 960; height: 480 }",
        QUrl(QStringLiteral("qrc:/long-list.qml")));
    // Declared after the loader, engine and shell, so it is destroyed before them and no binding
    // outlives what it reads.
    std::unique_ptr<QObject> list(
        component.createWithInitialProperties({{QStringLiteral("loader"), QVariant::fromValue(&loader)}}));
    EXPECT_TRUE(list) << qPrintable(component.errorString());
    if (!list)
        return {};
    QQuickItem *view = nullptr;
    // Only direct children are searched, so wrapping the ListView in another item inside
    // WalletList would fail the check below.
    for (QQuickItem *child : qobject_cast<QQuickItem *>(list.get())->childItems()) {
        if (child->inherits("QQuickListView"))
            view = child;
    }
    EXPECT_TRUE(view);
    if (!view)
        return {};
    loader.load(lists::earnings().first().shape);
    AccountRig::waitFor([&] { return loader.rows()->count() == rows; }, 10000);
    EXPECT_EQ(loader.rows()->count(), rows);

    Shown shown;
    QElapsedTimer timer;
    timer.start();
    // forceLayout does at once what the view would put off to its next polish, so the count after
    // it is current.
    QMetaObject::invokeMethod(view, "forceLayout");
    shown.created = liveDelegates(view);
    for (int step = 0; step < 40; ++step) {
        // Read again at each step, because a ListView estimates its contentHeight from the
        // delegates it has made so far.
        const qreal end = view->property("contentHeight").toReal() - view->height();
        // The factor runs from 1/20 to 20/20 twice: step 19 is at the end, and step 20 jumps back
        // near the top.
        view->setProperty("contentY", end * (step % 20 + 1) / 20.0);
        QMetaObject::invokeMethod(view, "forceLayout");
        shown.created = std::max(shown.created, liveDelegates(view));
    }
    shown.ms = timer.elapsed();
    return shown;
}

} // namespace

// A list of 5,000 rows makes only the rows in sight, as one of 50 does, and
// scrolls through to its end as quickly.
TEST(LongList, OnlyTheRowsInSightAreMade)
{
    const Shown small = openAndScroll(50);
    const Shown large = openAndScroll(5000);
    RecordProperty("rows_made_50", small.created);
    RecordProperty("rows_made_5000", large.created);
    RecordProperty("ms_50", int(small.ms));
    RecordProperty("ms_5000", int(large.ms));
    // A view that made no rows would pass the next comparison, so the short list must show some.
    EXPECT_GT(small.created, 4);
    EXPECT_LE(large.created, small.created + 2);
    // The fixed 500 ms absorbs noise when the short run is very quick: 20 ms there allows 600 ms
    // here.
    EXPECT_LT(large.ms, small.ms * 5 + 500);
}
