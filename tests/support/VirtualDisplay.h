#pragma once

#include <QProcess>
#include <QString>

// An X server of its own (Xvfb) on the first free display, for programs that
// run under a window system; it stops with this object.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();

    bool running() const { return !m_name.isEmpty(); }
    // As DISPLAY names it, for instance ":5".
    QString name() const { return m_name; }

private:
    QProcess m_process;
    QString m_name;
};
