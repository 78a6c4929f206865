/*
 * Holds a map of values in memory and mirrors it to one JSON file. The constructor loads the file,
 * the setters and removals change only the map and announce the key through changed(), and those
 * changes reach the disk only when save() is called. A caller that skips save() loses them with
 * the process.
 */
#include "Store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcStore, "cardroom.store")

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStore) << "cannot write" << path << file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The bytes go to a temporary file that commit() renames over the target, so returning early
    // leaves the previous file as it was.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcStore) << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

Store::Store(QString path, QObject *parent) : QObject(parent), m_path(std::move(path))
{
    load();
}

void Store::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStore) << "cannot read" << m_path << file.errorString();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Closed before the rename below, because Windows refuses to rename an open file.
    file.close();
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        m_values = document.object().toVariantMap();
        return;
    }
    const QString stem = m_path + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    m_setAside = stem;
    // A name already taken gets a counter: "-1", then "-2", until one is free, so an earlier
    // set-aside file is kept.
    for (int n = 1; QFile::exists(m_setAside); ++n)
        m_setAside = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_path, m_setAside))
        QFile::remove(m_path);
    qCWarning(lcStore) << "the stored state could not be read and was set aside as" << m_setAside;
}

QString Store::text(const QString &key) const
{
    const QVariant value = m_values.value(key);
    return value.isValid() ? value.toString() : QString();
}

int Store::integer(const QString &key) const
{
    return m_values.value(key).toInt();
}

void Store::setText(const QString &key, const QString &value)
{
    if (m_values.value(key) == QVariant(value))
        return;
    m_values.insert(key, value);
    emit changed(key);
}

void Store::setInteger(const QString &key, int value)
{
    // Numbers compare by value across types, so a 5 loaded from JSON as a wider type equals the
    // int 5 and announces nothing.
    if (m_values.value(key) == QVariant(value))
        return;
    m_values.insert(key, value);
    emit changed(key);
}

void Store::remove(const QString &key)
{
    if (m_values.remove(key) > 0)
        emit changed(key);
}

void Store::eraseAll()
{
    // The keys are taken before clear(), so listeners hear of each one while the store already
    // reads as empty.
    const QStringList keys = m_values.keys();
    m_values.clear();
    for (const QString &key : keys)
        emit changed(key);
}

bool Store::save()
{
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(m_values)).toJson(QJsonDocument::Compact);
    return writeFileAtomically(m_path, bytes);
}
