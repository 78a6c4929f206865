/*
 * Starts Xvfb as a child process and blocks for up to about 15 seconds until it prints its display
 * number, which becomes the name, so 5 gives ":5". Without a number the name stays empty and
 * running() is false.
 */
#include "VirtualDisplay.h"

#include <QDeadlineTimer>

VirtualDisplay::VirtualDisplay()
{
    // The server picks a free display and writes its number on the descriptor
    // given, here its output.
    m_process.setProgram(QStringLiteral("Xvfb"));
    m_process.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
        QStringLiteral("0"), QStringLiteral("1280x720x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start();
    const QDeadlineTimer deadline(15000);
    // A process that fails to start or exits early ends the wait at once.
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning)
        m_process.waitForReadyRead(100);
    bool number = false;
    const int display = m_process.readLine().trimmed().toInt(&number);
    if (number)
        m_name = QLatin1Char(':') + QString::number(display);
}

VirtualDisplay::~VirtualDisplay()
{
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}
