#pragma once

#include "Clock.h"
#include "Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The endless banner strip: the first item is copied to the end, the strip
// slides from item to item and pauses on each, and after the copy it jumps
// back to the real first item. The view tweens to `position` (0 to 1 across
// the strip, copy included) over `slideMs`; a slideMs of 0 is a jump.
class AutoScrollView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("belongs to the home")
    Q_PROPERTY(int totalChildren READ totalChildren NOTIFY moved)
    Q_PROPERTY(double position READ position NOTIFY moved)
    Q_PROPERTY(int slideMs READ slideMs NOTIFY moved)
public:
    explicit AutoScrollView(Clock &clock, QObject *parent = nullptr);

    int totalChildren() const { return m_totalChildren; }
    double position() const { return m_position; }
    int slideMs() const { return m_slideMs; }

    // Starts once, with the items present now; later items are not counted
    // and a strip without items stays still.
    void start(int items);

    float scrollSpeed = 0.1f; // a slide lasts 1 / scrollSpeed seconds
    float waitTime = 1.0f;    // seconds of pause after each slide and jump
    bool isScrolling = true;

signals:
    void moved();

private:
    static Routine AutoScroll(AutoScrollView &self);
    qint64 SnapToChild(int index);
    void place(double position, int slideMs);

    Clock &m_clock;
    bool m_started = false;
    int m_totalChildren = 0;
    double m_position = 0;
    int m_slideMs = 0;
};
