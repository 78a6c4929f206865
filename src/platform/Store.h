#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The persistent key-value store: text and integer values that outlive a run.
// A key never written reads as "" or 0. Saving replaces the file atomically,
// so a kill at any moment leaves either the old or the new content, and the
// file is readable by its owner only. A file that cannot be read is set aside
// and the store starts empty.
class Store : public QObject
{
    Q_OBJECT
public:
    explicit Store(QString path, QObject *parent = nullptr);

    QString text(const QString &key) const;
    int integer(const QString &key) const;
    bool contains(const QString &key) const { return m_values.contains(key); }

    void setText(const QString &key, const QString &value);
    void setInteger(const QString &key, int value);
    void remove(const QString &key);
    void eraseAll();

    // Writes the store to disk; false (and a log line) when that failed.
    bool save();

    QString path() const { return m_path; }
    // Where an unreadable file was moved, or empty.
    QString setAside() const { return m_setAside; }

signals:
    void changed(const QString &key);

private:
    void load();

    QString m_path;
    QString m_setAside;
    QVariantMap m_values;
};

// Writes bytes to a file atomically, readable by its owner only.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);
