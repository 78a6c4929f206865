#include "ControlAccessibility.h"

#include <QAccessible>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>

#include <private/qaccessiblequickitem_p.h>
#include <private/qaccessiblequickview_p.h>
#include <private/qquickitem_p.h>

namespace accessibility {
namespace {

// Counts the frames drawn and the controls pressed: what is shown may have
// changed since a list of children was made.
quint64 generation = 0;

enum class Found { Nothing, Target, Cover };

// A tool tip only shows a word: a tap there reaches what lies under it.
bool isToolTip(QQuickItem *node)
{
    if (!node->inherits("QQuickPopupItem"))
        return false;
    QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(node);
    return popup && popup->role() == QAccessible::ToolTip;
}

// The window's part that item covers as it is drawn: scaled, turned and cut
// by the parents that clip it. One scrolled out of sight keeps its whole
// box where it would be drawn, off the window, so that it is not lost.
QRectF drawnBox(const QQuickItem *item)
{
    const QRectF whole = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QRectF box = whole;
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->clip())
            box &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
    }
    if (const QQuickWindow *window = item->window())
        box &= QRectF(0, 0, window->width(), window->height());
    return box.isEmpty() ? whole : box;
}

// Walks what is drawn at point from the top down, until it meets target or
// something above target that would take the tap.
Found topDown(QQuickItem *node, const QQuickItem *target, QPointF point)
{
    if (node == target)
        return Found::Target;
    if (!node->isVisible() || node->opacity() <= 0 || isToolTip(node))
        return Found::Nothing;
    const QPointF local = node->mapFromScene(point);
    if (node->clip() && !node->contains(local))
        return Found::Nothing;
    QQuickItemPrivate *d = QQuickItemPrivate::get(node);
    const QList<QQuickItem *> children = d->paintOrderChildItems();
    // Children with a negative z are drawn under their parent, the others over it.
    auto child = children.crbegin();
    for (; child != children.crend() && (*child)->z() >= 0; ++child) {
        if (const Found found = topDown(*child, target, point); found != Found::Nothing)
            return found;
    }
    // A text takes a press only on a link in it, and lets the others through;
    // so does the layer of the window's popups, as none of them is modal.
    const bool takesTaps = (node->acceptedMouseButtons() != Qt::NoButton && !node->inherits("QQuickText")
                               && !node->inherits("QQuickOverlay"))
        || d->hasPointerHandlers();
    if (takesTaps && node->isEnabled() && node->contains(local))
        return Found::Cover;
    for (; child != children.crend(); ++child) {
        if (const Found found = topDown(*child, target, point); found != Found::Nothing)
            return found;
    }
    return Found::Nothing;
}

bool isButton(const QObject *object)
{
    return object && object->inherits("QQuickAbstractButton");
}

// What a finger's tap does to a button: nothing while it is disabled; else
// the next check state of a checkable one, then the click.
void tap(QQuickItem *button)
{
    if (!button->isEnabled() || !button->isVisible())
        return;
    const bool checked = button->property("checked").toBool();
    if (button->property("checkable").toBool() && !(checked && button->property("autoExclusive").toBool())) {
        QMetaObject::invokeMethod(button, "toggle");
        QMetaObject::invokeMethod(button, "toggled");
    }
    QMetaObject::invokeMethod(button, "clicked");
}

// Children as the base interface lists them, less those hidden or covered.
// Whether a child is covered costs a walk of the window's items, and screen
// readers ask for one child at a time: the answers are kept until the next
// frame, or the next press.
template <typename Base> class Shown : public Base
{
public:
    using Base::Base;

    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> all = shown();
        return index >= 0 && index < all.size() ? all.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shown().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> shown() const
    {
        if (m_made != generation) {
            m_covered.clear();
            m_made = generation;
        }
        QList<QAccessibleInterface *> out;
        const int count = Base::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *child = Base::child(i);
            if (!child || child->state().invisible)
                continue;
            auto *item = qobject_cast<QQuickItem *>(child->object());
            // An item of no size shows nothing, unless through its children.
            if (item && (item->width() <= 0 || item->height() <= 0) && child->childCount() == 0)
                continue;
            if (item) {
                auto known = m_covered.constFind(item);
                if (known == m_covered.constEnd())
                    known = m_covered.insert(item, covered(item));
                if (*known)
                    continue;
            }
            out << child;
        }
        return out;
    }

    mutable QHash<const QObject *, bool> m_covered;
    mutable quint64 m_made = ~quint64(0);
};

class Control final : public Shown<QAccessibleQuickItem>
{
public:
    using Shown::Shown;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        // Qt looks at the item's own opacity only; a faded-out parent hides it too.
        for (const QQuickItem *at = item()->parentItem(); at && !state.invisible; at = at->parentItem())
            state.invisible = at->opacity() <= 0.01;
        if (isButton(item()) && item()->property("checkable").toBool()) {
            state.checkable = true;
            state.checked = item()->property("checked").toBool();
        }
        return state;
    }

    // Qt withholds a password field's name along with what is typed there;
    // the app's text fields also carry their name as `label`.
    QString text(QAccessible::Text type) const override
    {
        const QString text = QAccessibleQuickItem::text(type);
        if (type != QAccessible::Name || !text.isEmpty() || !QAccessibleQuickItem::state().passwordEdit)
            return text;
        return item()->property("label").toString();
    }

    // Qt reports the item's own size at its corner, whatever scales or turns it.
    QRect rect() const override
    {
        const QQuickWindow *window = item()->window();
        if (!window || item()->width() <= 0 || item()->height() <= 0)
            return QAccessibleQuickItem::rect();
        const QRect box = drawnBox(item()).toAlignedRect();
        return box.translated(window->mapToGlobal(QPoint(0, 0)));
    }

    // A slider's range is its from and to, which Qt does not read.
    QVariant minimumValue() const override { return rangeEnd("from", QAccessibleQuickItem::minimumValue()); }
    QVariant maximumValue() const override { return rangeEnd("to", QAccessibleQuickItem::maximumValue()); }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleQuickItem::actionNames();
        if (isButton(item()) && !names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }

    QVariant rangeEnd(const char *name, const QVariant &otherwise) const
    {
        const QVariant value = item()->property(name);
        return value.isValid() ? value : otherwise;
    }

    void doAction(const QString &name) override
    {
        if (isButton(item()) && (name == pressAction() || name == toggleAction())) {
            ++generation;
            // A finger on something drawn over the control reaches that instead.
            if (!covered(item()))
                tap(item());
            return;
        }
        QAccessibleQuickItem::doAction(name);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QQuickWindow")) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        QObject::connect(window, &QQuickWindow::afterAnimating, window, [] { ++generation; });
        return new Shown<QAccessibleQuickWindow>(window);
    }
    if (className == QLatin1String("QQuickItem")) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item && QQuickItemPrivate::get(item)->isAccessible)
            return new Control(item);
    }
    return nullptr;
}

} // namespace

void install()
{
    // Factories installed later are asked first, so this one comes before
    // Qt Quick's own, which is in place once its library is loaded.
    QAccessible::installFactory(factory);
}

bool covered(QQuickItem *item)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return false;
    const QRectF shown(0, 0, window->width(), window->height());
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (shown.contains(middle))
        return topDown(window->contentItem(), item, middle) == Found::Cover;
    // Scrolled out of the window: covered when the view that would scroll it
    // in is, as a row of tiles behind a panel.
    QQuickItem *view = item->parentItem();
    while (view && !view->clip() && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    if (!view)
        return false;
    const QRectF part = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())) & shown;
    return !part.isEmpty() && topDown(window->contentItem(), view, part.center()) == Found::Cover;
}

} // namespace accessibility
