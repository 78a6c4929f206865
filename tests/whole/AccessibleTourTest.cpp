// Every scene as a screen reader meets it: each control shown with a name is
// in the accessibility tree and reports the state that a tap meets (enabled
// or not, checked or not); each one that takes a tap takes the press action
// with the same effect, and what is hidden or behind a panel is not reported.
#include "Tour.h"
#include "UiDriver.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Pressed with the rest but for the sign-out and the pages that open the web view.
bool pressable(const QString &name)
{
    static const QRegularExpression spared(
        QStringLiteral("logout|log out|privacy|terms|contact|about|policy|refund|support|update"),
        QRegularExpression::CaseInsensitiveOption);
    return !spared.match(name).hasMatch();
}

void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

// The deepest shown item under point that would take a tap there.
bool reachedAt(const QQuickItem *target, QQuickItem *item, QPointF point, bool &found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    const QPointF inside = item->mapFromScene(point);
    if (item->clip() && !item->contains(inside))
        return false;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() > b->z(); });
    for (QQuickItem *child : std::as_const(children)) {
        if (reachedAt(target, child, point, found) || found)
            return true;
    }
    if (item == target)
        return found = true, true;
    // Anything else that takes taps there is what a finger reaches; a text
    // takes them only on a link.
    if (item->isEnabled() && item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText")
        && item->contains(inside))
        return found = false, true;
    return false;
}

// Inside the window, and what a finger on its middle would reach.
bool onScreen(UiDriver &app, QQuickItem *item)
{
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(0, 0, app.window()->width(), app.window()->height()).contains(middle))
        return false;
    bool found = false;
    reachedAt(item, app.window()->contentItem(), middle, found);
    return found;
}

bool isButton(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton");
}

// A named item that is no button but reacts to a tap on its middle.
bool tappedOtherwise(QQuickItem *item)
{
    if (isButton(item))
        return false;
    const auto takes = [](QQuickItem *each) {
        return each->isEnabled() && each->isVisible() && each->acceptedMouseButtons() != Qt::NoButton
            && !each->inherits("QQuickFlickable") && !each->inherits("QQuickTextInput")
            && !each->inherits("QQuickTextEdit") && !each->inherits("QQuickText");
    };
    if (takes(item))
        return true;
    const QRectF box(0, 0, item->width(), item->height());
    for (QQuickItem *child : item->childItems()) {
        if (takes(child) && child->mapRectToItem(item, QRectF(0, 0, child->width(), child->height())).contains(box))
            return true;
    }
    return false;
}

// The box an item is drawn in, in the window: scaled and turned with its
// parents, and cut where a parent clips it or the window ends.
QRectF drawnBox(UiDriver &app, QQuickItem *item)
{
    QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->clip())
            box &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
    }
    return box & QRectF(QPointF(0, 0), QSizeF(app.window()->size()));
}

// What a screen reader is told of a control's place is where it is drawn,
// to the pixel.
void expectDrawnBox(UiDriver &app, QQuickItem *item, QAccessibleInterface *control)
{
    const QRectF drawn = drawnBox(app, item);
    const QRect told = control->rect().translated(-app.window()->mapToGlobal(QPoint(0, 0)));
    const bool near = std::abs(told.left() - drawn.left()) <= 1 && std::abs(told.top() - drawn.top()) <= 1
        && std::abs(told.left() + told.width() - drawn.right()) <= 1
        && std::abs(told.top() + told.height() - drawn.bottom()) <= 1;
    EXPECT_TRUE(near) << "told " << told.x() << "," << told.y() << " " << told.width() << "x" << told.height()
                      << ", drawn " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
}

// A control that holds a value in a range reports both as it holds them.
void expectRange(QQuickItem *item, QAccessibleInterface *control)
{
    QAccessibleValueInterface *value = control->valueInterface();
    if (!value || !item->property("from").isValid())
        return;
    EXPECT_EQ(value->minimumValue().toDouble(), item->property("from").toDouble());
    EXPECT_EQ(value->maximumValue().toDouble(), item->property("to").toDouble());
    EXPECT_EQ(value->currentValue().toDouble(), item->property("value").toDouble());
}

struct Control
{
    QPointer<QQuickItem> item;
    QString name;
};

// The named controls a finger can reach now, each checked as a screen reader
// would meet it.
QList<Control> checkShown(UiDriver &app, const QString &where)
{
    QList<QQuickItem *> items;
    collect(app.window()->contentItem(), items);
    QList<Control> out;
    for (QQuickItem *item : std::as_const(items)) {
        const QString name = accessibleName(item);
        if (name.isEmpty())
            continue;
        const bool reported = inAccessibleTree(item);
        if (!isShown(item)) {
            EXPECT_FALSE(reported) << "hidden yet reported: " << qPrintable(name) << " in " << qPrintable(where);
            continue;
        }
        if (!onScreen(app, item))
            continue;
        SCOPED_TRACE(qPrintable(name + QStringLiteral(" in ") + where));
        EXPECT_TRUE(reported) << "shown, not reported";
        EXPECT_FALSE(tappedOtherwise(item)) << "takes a tap but not the press action";
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(item);
        if (!control)
            continue;
        EXPECT_EQ(control->text(QAccessible::Name), name) << "a screen reader hears another name";
        expectDrawnBox(app, item, control);
        expectRange(item, control);
        const QAccessible::State state = control->state();
        EXPECT_EQ(bool(state.disabled), !item->isEnabled());
        if (isButton(item)) {
            EXPECT_TRUE(control->actionInterface()
                && control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            const bool checkable = item->property("checkable").toBool();
            EXPECT_EQ(bool(state.checkable), checkable);
            if (checkable) {
                EXPECT_EQ(bool(state.checked), item->property("checked").toBool());
            }
            if (control->role() == QAccessible::CheckBox || control->role() == QAccessible::RadioButton) {
                EXPECT_TRUE(checkable) << "a box that keeps no checked state";
            }
            out << Control{item, name};
        }
    }
    return out;
}

// Each control a finger reaches now and a screen reader is told of: its box
// and its range.
void checkBoxes(UiDriver &app, const QString &where)
{
    QList<QQuickItem *> items;
    collect(app.window()->contentItem(), items);
    for (QQuickItem *item : std::as_const(items)) {
        const QString name = accessibleName(item);
        if (name.isEmpty() || !isShown(item) || !onScreen(app, item) || !inAccessibleTree(item))
            continue;
        SCOPED_TRACE(qPrintable(name + QStringLiteral(" in ") + where));
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(item);
        expectDrawnBox(app, item, control);
        expectRange(item, control);
    }
}

// Presses item as a screen reader does: the click a tap gives comes once
// (none while disabled), with the check a tap gives.
void pressLikeATap(QQuickItem *item, const QString &name)
{
    QPointer<QQuickItem> control(item);
    QSignalSpy clicked(item, SIGNAL(clicked()));
    const bool enabled = item->isEnabled();
    const bool toggles = item->property("checkable").toBool();
    const bool before = item->property("checked").toBool();
    const bool stays = before && item->property("autoExclusive").toBool();
    QAccessible::queryAccessibleInterface(item)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), enabled ? 1 : 0) << qPrintable(name);
    if (control && enabled && toggles) {
        EXPECT_EQ(control->property("checked").toBool(), stays ? before : !before) << qPrintable(name);
    }
}

} // namespace

TEST(AccessibleTour, EveryShownControlTakesThePressActionAndReportsItsState)
{
    QAccessible::setActive(true);
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    RecordingDevice device;
    UiDriver::Options options;
    options.device = &device;
    options.pressAsScreenReader = true;
    UiDriver app(server, options);
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    checkShown(app, QStringLiteral("Login_Register"));
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    Panels &panels = app.client().services().panels;
    for (const QString &name : tourScenes(app)) {
        SCOPED_TRACE(qPrintable(name));
        app.client().scenes().open(name);
        ASSERT_TRUE(app.waitForScene(name));
        app.settle(600);
        if (app.scene() != name)
            continue; // a splash that moves on by itself: its next scene has its turn
        QStringList names;
        for (const Control &control : checkShown(app, name))
            names << control.name;
        names.removeDuplicates();
        // Each control, pressed on the scene as it first showed: whatever a
        // press opened is checked in its turn, then put away.
        for (const QString &control : std::as_const(names)) {
            QQuickItem *item = app.find(control);
            if (!item || !isButton(item) || !pressable(control) || !onScreen(app, item))
                continue;
            pressLikeATap(item, control);
            app.settle(60);
            if (!panels.current().isEmpty()) {
                app.settle(400); // the panel's opening motion
                checkShown(app, name + QStringLiteral(" > ") + panels.current());
                panels.leave();
            }
            if (app.scene() != name) {
                app.client().scenes().open(name);
                if (!app.waitForScene(name))
                    break;
                app.settle(300);
                if (app.scene() != name)
                    break;
            }
        }
    }
}

// The boxes a screen reader is told follow the drawn, scaled table at every
// window size a player may have, the small phone's among them.
TEST(AccessibleTour, EveryReportedBoxIsWhereItIsDrawnAtEveryWindowSize)
{
    QAccessible::setActive(true);
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    const QList<QSize> sizes{{1280, 720}, {1600, 720}, {1024, 768}, {800, 480}};
    for (const QString &name : tourScenes(app)) {
        app.client().scenes().open(name);
        ASSERT_TRUE(app.waitForScene(name));
        app.settle(600);
        if (app.scene() != name)
            continue;
        for (const QSize &size : sizes) {
            const QSize wanted = app.client().scenes().portrait() ? size.transposed() : size;
            app.window()->resize(wanted);
            app.settle(300);
            checkBoxes(app, QStringLiteral("%1 at %2x%3").arg(name).arg(wanted.width()).arg(wanted.height()));
        }
    }
}
