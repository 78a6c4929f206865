/*
 * Creates single wallet views from inline QML over real managers and checks what they display: the
 * colour of an amount and whether a notice is visible. View holds the engine, the shell and the
 * created root, and finds items by walking the tree and comparing their text, so the tests depend
 * on the wording and not on ids. The loads under test start only once the view exists, so the
 * checks cover a live view taking in new data.
 */
#include "AccountRig.h"
#include "ListLoader.h"
#include "Shell.h"
#include "WalletLists.h"
#include "WithDrawalLogs.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_WalletPlugin)

namespace {

// One wallet view made from QML over a manager, as a panel makes it.
struct View
{
    // The order of these members matters: they are destroyed in reverse, so the item tree goes
    // first, while the shell and engine it uses still exist.
    QQmlEngine engine;
    Shell shell;
    std::unique_ptr<QObject> root;

    View(AccountRig &rig, const char *qml, const QVariantMap &properties)
        : shell(nullptr, &rig.toasts, QStringLiteral("Cardroom"))
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        Shell::provide(engine, &shell);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/wallet-view.qml")));
        // Initial properties are set before creation completes, so required ones can be filled
        // from C++. They hold plain pointers, so a caller declares its loader or manager before
        // the View.
        root.reset(component.createWithInitialProperties(properties));
        // A constructor cannot use ASSERT, which returns a value-less return from the function, so
        // a failure is only recorded here and each test asserts root itself.
        EXPECT_TRUE(root) << qPrintable(component.errorString());
    }

    // Every text item in the view whose text is text, shown or not.
    QList<QQuickItem *> texts(const QString &text) const
    {
        QList<QQuickItem *> found;
        // A std::function rather than auto, because the lambda has to call itself by name.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->inherits("QQuickText") && item->property("text").toString() == text)
                found << item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        if (auto *item = qobject_cast<QQuickItem *>(root.get()))
            walk(item);
        return found;
    }
    bool shows(const QString &text) const
    {
        for (QQuickItem *item : texts(text)) {
            // isVisible is false as soon as any parent is hidden, so a notice inside a hidden
            // container does not count as shown.
            if (item->isVisible())
                return true;
        }
        return false;
    }
};

} // namespace

// The statement's amount takes pure green above nought, pure red below and
// the yellow of 255, 235, 4 at nought.
TEST(WalletViews, StatementAmountsTakeTheirSignsColours)
{
    AccountRig rig;
    rig.server.reply(QStringLiteral("api/User/getStatement"), R"({"code":200,"statement":[
        {"source":"Game","source_id":"1","current_wallet":"100.00","amount":"25.00","added_date":"2024-03-05 14:07:09"},
        {"source":"Game","source_id":"2","current_wallet":"75.00","amount":"-25.50","added_date":"2024-03-05 14:08:09"},
        {"source":"Bonus","source_id":"3","current_wallet":"75.00","amount":"0.00","added_date":"2024-03-05 14:09:09"}]})");
    ListLoader loader(*rig.services);
    // Column 4, counted from 0, is the statement's amount, the one cell whose text takes the
    // tone's colour.
    View view(rig, "import QtQuick\nimport Cardroom.Wallet\nWalletList { width: 1100; height: 480; toneColumn: 4 }",
        {{QStringLiteral("loader"), QVariant::fromValue(&loader)}});
    ASSERT_TRUE(view.root);
    loader.load(lists::earnings().first().shape);
    ASSERT_TRUE(AccountRig::waitFor([&] { return view.texts(QStringLiteral("(0)")).size() == 1; }));

    const struct
    {
        const char *amount;
        QColor colour;
    } cases[] = {{"(+25)", QColor(0, 255, 0)}, {"(-25.5)", QColor(255, 0, 0)}, {"(0)", QColor(255, 235, 4)}};
    for (const auto &c : cases) {
        const auto found = view.texts(QString::fromUtf8(c.amount));
        // Exactly one match is needed, or the colour read below might belong to another row's
        // text.
        ASSERT_EQ(found.size(), 1) << c.amount;
        EXPECT_EQ(found[0]->property("color").value<QColor>(), c.colour) << c.amount;
    }
}

// An accepted option list hides the no-data notice even when it holds no
// option; only a refused one shows it.
TEST(WalletViews, OnlyARefusedRedeemListSaysThereIsNone)
{
    AccountRig rig;
    rig.server.reply(QStringLiteral("api/User/profile"), AccountRig::profileReply(QStringLiteral("50.00")));
    rig.server.reply(QStringLiteral("api/Redeem/list"), R"({"code":200,"List":[],"message":"Success"})");
    // Served to the second request: the list is empty in both replies, so only the code, 200 or
    // 201, can make the difference.
    rig.server.reply(QStringLiteral("api/Redeem/list"), R"({"code":201,"List":[],"message":"Nothing"})");
    WithDrawalLogs panel(*rig.services, *rig.profiles);
    View view(rig, "import QtQuick\nimport Cardroom.Wallet\nRedeemView { width: 1100; height: 560 }",
        {{QStringLiteral("manager"), QVariant::fromValue(&panel)}});
    ASSERT_TRUE(view.root);
    const QString notice = QStringLiteral("No redeem options right now");
    // The notice's item exists even while hidden. Finding it here proves the wording, so a later
    // false from shows means hidden, not reworded.
    ASSERT_EQ(view.texts(notice).size(), 1);

    panel.OnRedeem();
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/Redeem/list"), 1));
    // The post shows only that the request arrived; the options stop being busy once its reply has
    // been handled.
    ASSERT_TRUE(AccountRig::waitFor([&] { return !panel.optionsBusy(); }));
    AccountRig::settle();
    EXPECT_FALSE(panel.nodata());
    EXPECT_FALSE(view.shows(notice));

    panel.OnRedeem();
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/Redeem/list"), 2));
    // Waits on the view itself, so the change has to travel from the manager through the binding
    // to the text.
    EXPECT_TRUE(AccountRig::waitFor([&] { return view.shows(notice); }));
}
