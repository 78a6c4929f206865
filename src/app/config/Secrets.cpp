/*
 * Holds the secrets as a string map in memory, loaded once from a JSON file in the constructor.
 * Reads are answered from the map alone, while a write that changes something saves the whole map
 * again.
 */
#include "Secrets.h"

#include "Store.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

FileSecrets::FileSecrets(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly))
        m_values = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

QString FileSecrets::read(const QString &key) const
{
    return m_values.value(key).toString();
}

void FileSecrets::write(const QString &key, const QString &value)
{
    // A missing key also reads as empty, so without the contains test a first write of an empty
    // value would be skipped and never saved.
    if (m_values.value(key).toString() == value && m_values.contains(key))
        return;
    m_values.insert(key, value);
    save();
}

void FileSecrets::eraseAll()
{
    m_values.clear();
    QFile::remove(m_path);
}

void FileSecrets::save() const
{
    writeFileAtomically(m_path, QJsonDocument(QJsonObject::fromVariantMap(m_values)).toJson(QJsonDocument::Compact));
}
