/*
 * Reads memory and CPU figures from the Linux kernel and prints them as lines; FrameTimes turns
 * the thread CPU clock into one duration per animation tick. Call start, let the event loop run,
 * call stop, then ask for percentiles.
 */
#include "Probes.h"

#include <QFile>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace probes {

namespace {

// The name includes its colon; for "VmRSS:   5120 kB" the rest is trimmed and its first word gives
// 5120. A missing file or field gives 0.
qint64 statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key(name);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 cpu(clockid_t which)
{
    timespec at{};
    clock_gettime(which, &at);
    return qint64(at.tv_sec) * 1000000 + at.tv_nsec / 1000;
}

} // namespace

qint64 peakResidentKiB()
{
    return statusField("VmHWM:");
}

qint64 residentKiB()
{
    return statusField("VmRSS:");
}

qint64 processCpuMicros()
{
    return cpu(CLOCK_PROCESS_CPUTIME_ID);
}

qint64 threadCpuMicros()
{
    return cpu(CLOCK_THREAD_CPUTIME_ID);
}

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

FrameTimes::FrameTimes(QQuickWindow &window) : QAbstractAnimation(&window) { }

void FrameTimes::updateCurrentTime(int)
{
    const qint64 now = threadCpuMicros();
    // The first tick after start only sets the mark, so the time before it is not counted as a
    // frame.
    if (m_running && m_last > 0)
        m_micros.append(now - m_last);
    m_last = now;
}

void FrameTimes::start()
{
    m_micros.clear();
    m_last = 0;
    m_running = true;
    QAbstractAnimation::start();
}

void FrameTimes::stop()
{
    m_running = false;
    QAbstractAnimation::stop();
}

double FrameTimes::percentileMs(double percentile) const
{
    if (m_micros.isEmpty())
        return 0;
    QList<qint64> sorted = m_micros;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: for 10 frames the 90th percentile is 0.9 * 9 + 0.5 = 8.6, cut to index 8.
    const auto at = qsizetype(percentile / 100.0 * double(sorted.size() - 1) + 0.5);
    return double(sorted.at(std::min(at, sorted.size() - 1))) / 1000.0;
}

} // namespace probes
