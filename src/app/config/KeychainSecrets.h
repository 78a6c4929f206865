#pragma once

#include "Secrets.h"

#include <memory>

// Secrets in the platform's secret store (the desktop's keyring, the phone's
// keystore). Values are read once and kept in memory for the run.
class KeychainSecrets final : public Secrets
{
public:
    explicit KeychainSecrets(QString service);
    // The secret store when one answers, else an owner-only file at path.
    // The store is asked on first use: it can take a while to answer, and
    // the first screen needs no secret.
    static std::unique_ptr<Secrets> best(const QString &service, const QString &path);

    bool available() const { return m_available; }
    QString read(const QString &key) const override;
    void write(const QString &key, const QString &value) override;
    void eraseAll() override;

private:
    QString m_service;
    bool m_available = false;
    QVariantMap m_values;
};
