#include "KeychainSecrets.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcSecrets, "cardroom.secrets")

namespace {

const QString tokenKey = QStringLiteral("token");

// Runs a keychain job to its end; a store that does not answer in time
// counts as absent.
bool run(QKeychain::Job &job)
{
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    if (!done)
        loop.exec();
    return done;
}

} // namespace

KeychainSecrets::KeychainSecrets(QString service) : m_service(std::move(service))
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(tokenKey);
    if (!run(job))
        return;
    if (job.error() == QKeychain::NoError) {
        m_values.insert(tokenKey, job.textData());
        m_available = true;
    } else if (job.error() == QKeychain::EntryNotFound) {
        m_available = true;
    } else {
        qCInfo(lcSecrets) << "no secret store answers:" << job.errorString();
    }
}

namespace {

class FirstUseSecrets final : public Secrets
{
public:
    FirstUseSecrets(QString service, QString path) : m_service(std::move(service)), m_path(std::move(path)) { }
    QString read(const QString &key) const override { return chosen().read(key); }
    void write(const QString &key, const QString &value) override { chosen().write(key, value); }
    void eraseAll() override { chosen().eraseAll(); }

private:
    Secrets &chosen() const
    {
        if (!m_chosen) {
            auto keychain = std::make_unique<KeychainSecrets>(m_service);
            if (keychain->available())
                m_chosen = std::move(keychain);
            else
                m_chosen = std::make_unique<FileSecrets>(m_path);
        }
        return *m_chosen;
    }

    QString m_service;
    QString m_path;
    mutable std::unique_ptr<Secrets> m_chosen;
};

} // namespace

std::unique_ptr<Secrets> KeychainSecrets::best(const QString &service, const QString &path)
{
    return std::make_unique<FirstUseSecrets>(service, path);
}

QString KeychainSecrets::read(const QString &key) const
{
    return m_values.value(key).toString();
}

void KeychainSecrets::write(const QString &key, const QString &value)
{
    if (m_values.contains(key) && m_values.value(key).toString() == value)
        return;
    m_values.insert(key, value);
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    if (!run(job) || job.error() != QKeychain::NoError)
        qCWarning(lcSecrets) << "the secret store did not keep the session";
}

void KeychainSecrets::eraseAll()
{
    const QStringList keys = m_values.keys();
    m_values.clear();
    for (const QString &key : keys) {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(key);
        run(job);
    }
}
