#pragma once

#include <QAbstractAnimation>
#include <QList>
#include <QObject>

class QQuickWindow;

// What the benchmark reads off a running process.
namespace probes {

// Peak and current resident memory of this process in KiB.
qint64 peakResidentKiB();
qint64 residentKiB();
// CPU time of this process, and of the calling thread, in microseconds.
qint64 processCpuMicros();
qint64 threadCpuMicros();
// Prints one line and flushes, so that a parent reading the pipe sees it at once.
void say(const QString &line);

// Main-thread CPU time of each frame of a window while it runs: from one
// tick of the main thread's animations to the next, so animations, bindings,
// polishing and the hand-over to the render thread count; the drawing on the
// render thread does not.
class FrameTimes : public QAbstractAnimation
{
    Q_OBJECT
public:
    explicit FrameTimes(QQuickWindow &window);
    int duration() const override { return -1; }
    void start();
    void stop();
    const QList<qint64> &micros() const { return m_micros; }
    // The given percentile (0..100) in milliseconds, 0 without frames.
    double percentileMs(double percentile) const;

protected:
    void updateCurrentTime(int) override;

private:
    bool m_running = false;
    qint64 m_last = 0;
    QList<qint64> m_micros;
};

} // namespace probes
