#pragma once

#include <QObject>
#include <QUrl>

// The in-app web page popup. The window shows it over everything, at 10% from
// the top-left corner and 80% of the screen's size, and loads the web engine
// only the first time a page is opened.
class WebPopup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
public:
    using QObject::QObject;

    QUrl url() const { return m_url; }
    bool shown() const { return m_shown; }

    // Cookies and cache are cleared before each page; the window does that.
    Q_INVOKABLE void ShowUrlPopupPositionSize(const QUrl &url)
    {
        m_url = url;
        m_shown = true;
        emit changed();
    }
    Q_INVOKABLE void close()
    {
        m_shown = false;
        emit changed();
    }

signals:
    void changed();

private:
    QUrl m_url;
    bool m_shown = false;
};
