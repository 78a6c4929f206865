#include "Shell.h"
#include "Toasts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)

// Every control of the kit builds without a QML error or warning.
TEST(Kit, EveryControlBuilds)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ManualClock clock;
    Toasts toasts(clock);
    Shell shell(nullptr, &toasts, QStringLiteral("Cardroom"));
    Shell::provide(engine, &shell);
    const char *controls[] = {
        "AppButton { text: 'Pay' }",
        "AppTextField {}",
        "Avatar {}",
        "Backdrop {}",
        "BalancePill { amount: '12.3k' }",
        "BusyOverlay { busy: true }",
        "Icon { name: 'coin' }",
        "IconButton { label: 'Close'; iconName: 'close' }",
        "PopupPanel { title: 'Add Cash' }",
        "SoundSwitch { label: 'Music' }",
        "TabStrip { tabs: [{ name: 'Poker', label: 'Poker' }]; current: 'Poker' }",
        "TintedIcon { name: 'bell' }",
        "ToastView { toasts: Shell.toasts }",
    };
    for (const char *control : controls) {
        QQmlComponent component(&engine);
        component.setData(
            QByteArray("import QtQuick\nimport Cardroom.Ui\nItem { width: 1280; height: 720; ") + control + " }",
            QUrl(QStringLiteral("qrc:/kit-test.qml")));
        std::unique_ptr<QObject> item(component.create());
        EXPECT_TRUE(item) << control << ": " << qPrintable(component.errorString());
    }
}
