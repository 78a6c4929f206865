// Journeys played as a screen reader plays them: every button pressed through
// the accessibility interface, each found in its tree first.
#include "UiDriver.h"

#include <QAccessible>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

UiDriver::Options screenReader()
{
    UiDriver::Options options;
    options.pressAsScreenReader = true;
    return options;
}

QAccessible::State stateOf(UiDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    QAccessibleInterface *control = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return control ? control->state() : QAccessible::State();
}

// What a screen reader lists, walking the tree down from the window: each
// control's name and role.
void listHeard(QAccessibleInterface *at, QList<QPair<QString, QAccessible::Role>> &out)
{
    for (int i = 0; at && i < at->childCount(); ++i) {
        QAccessibleInterface *child = at->child(i);
        if (!child)
            continue;
        out.append({child->text(QAccessible::Name), child->role()});
        listHeard(child, out);
    }
}

} // namespace

// A screen reader started once the app shows, as one on a desktop is: Qt then
// marks the password field, and would keep its name from the reader.
TEST(ScreenReaderJourney, AReaderStartedLateHearsEveryFieldAndTabByName)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Password")));
    ASSERT_FALSE(QAccessible::isActive());
    QAccessible::setActive(true);
    QList<QPair<QString, QAccessible::Role>> heard;
    listHeard(QAccessible::queryAccessibleInterface(app.window()), heard);
    EXPECT_TRUE(heard.contains(qMakePair(QStringLiteral("Mobile number"), QAccessible::EditableText)));
    EXPECT_TRUE(heard.contains(qMakePair(QStringLiteral("Password"), QAccessible::EditableText)));
    EXPECT_TRUE(heard.contains(qMakePair(QStringLiteral("Login"), QAccessible::PageTab)));
    EXPECT_TRUE(heard.contains(qMakePair(QStringLiteral("Sign Up"), QAccessible::PageTab)));
    EXPECT_TRUE(heard.contains(qMakePair(QStringLiteral("Login"), QAccessible::Button)));
}

// The terms box, the sign-up form and its code, then a game tile, its table
// list's tabs and a table's join button.
TEST(ScreenReaderJourney, SignUpThenATileATabAndATable)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server, screenReader());
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    const QString terms = QStringLiteral("I agree to the terms and conditions");
    ASSERT_TRUE(app.waitForControl(terms));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(app.find(terms));
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_TRUE(box->state().checkable);
    EXPECT_TRUE(box->state().checked);
    ASSERT_TRUE(app.tap(terms));
    EXPECT_FALSE(stateOf(app, terms).checked);
    ASSERT_TRUE(app.tap(terms));
    EXPECT_TRUE(stateOf(app, terms).checked);
    const QString signUpTab = QStringLiteral("Sign Up");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(app.find(signUpTab))->role(), QAccessible::PageTab);
    EXPECT_FALSE(stateOf(app, signUpTab).selected);
    ASSERT_TRUE(app.tap(signUpTab));
    EXPECT_TRUE(app.waitFor([&] { return stateOf(app, signUpTab).selected; }));
    ASSERT_TRUE(app.signUp(server, QStringLiteral("Ravi"), QStringLiteral("9876500011")));
    app.clearHome();

    ASSERT_TRUE(app.tap(QStringLiteral("Point Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    ASSERT_TRUE(app.tap(QStringLiteral("Pool Rummy")));
    ASSERT_TRUE(app.waitFor([&] { return stateOf(app, QStringLiteral("Pool Rummy")).selected; }));
    ASSERT_TRUE(app.tap(QStringLiteral("Point Rummy")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Join table 1")));
    ASSERT_TRUE(app.tap(QStringLiteral("Join table 1")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Rummy_13")));
}

// The agents' list behind an open chat is not in the tree; the chat is.
TEST(ScreenReaderJourney, TheAgentListBehindAnOpenChatIsNotReported)
{
    DevServer server;
    UiDriver app(server, agentWallet(screenReader()));
    ASSERT_TRUE(openAgentCashier(app, server));
    ASSERT_TRUE(app.tap(QStringLiteral("Amount 500")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Chat with Asha")));
    QPointer<QQuickItem> agent = app.find(QStringLiteral("Chat with Asha"));
    EXPECT_TRUE(inAccessibleTree(agent));
    ASSERT_TRUE(app.tap(QStringLiteral("Chat with Asha")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Message")));
    app.settle(300);
    EXPECT_TRUE(inAccessibleTree(app.find(QStringLiteral("Send"))));
    ASSERT_TRUE(agent);
    EXPECT_FALSE(inAccessibleTree(agent));
    EXPECT_FALSE(inAccessibleTree(app.find(QStringLiteral("Amount 500"))));
}

// A tile scrolled out of the window behind the daily bonus is neither reported
// nor pressed, as no finger reaches it; once the bonus is shut it is both.
TEST(ScreenReaderJourney, ATileScrolledOutBehindAPanelIsNeitherReportedNorPressed)
{
    DevServer server;
    UiDriver app(server, screenReader());
    ASSERT_TRUE(app.signIn(server));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Collect")));
    app.settle(450);
    QPointer<QQuickItem> tile = app.find(QStringLiteral("Poker"));
    ASSERT_TRUE(tile);
    ASSERT_GT(tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).x(), app.window()->width());
    const auto press = [&] {
        QAccessible::queryAccessibleInterface(tile)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    EXPECT_FALSE(inAccessibleTree(tile));
    press();
    app.settle(600);
    EXPECT_EQ(app.scene(), QStringLiteral("DODAvudEduz"));
    app.clearHome();
    ASSERT_TRUE(tile);
    EXPECT_TRUE(inAccessibleTree(tile));
    press();
    EXPECT_TRUE(app.waitFor([&] { return app.scene() != QLatin1String("DODAvudEduz"); }));
}
