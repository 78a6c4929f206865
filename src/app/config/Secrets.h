#pragma once

#include <QString>
#include <QVariantMap>

// Where the session token is kept: the platform's secret store when one
// answers, otherwise a file that only its owner can read.
class Secrets
{
public:
    virtual ~Secrets() = default;
    virtual QString read(const QString &key) const = 0;
    virtual void write(const QString &key, const QString &value) = 0;
    virtual void eraseAll() = 0;
};

class FileSecrets final : public Secrets
{
public:
    explicit FileSecrets(QString path);
    QString read(const QString &key) const override;
    void write(const QString &key, const QString &value) override;
    void eraseAll() override;

private:
    void save() const;
    QString m_path;
    QVariantMap m_values;
};

// Secrets kept in memory only, for tests.
class MemorySecrets final : public Secrets
{
public:
    QString read(const QString &key) const override { return m_values.value(key).toString(); }
    void write(const QString &key, const QString &value) override { m_values.insert(key, value); }
    void eraseAll() override { m_values.clear(); }

private:
    QVariantMap m_values;
};
