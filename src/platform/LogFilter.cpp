#include "LogFilter.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>

namespace logfilter {
namespace {

// Logging is process-wide by nature; this is its one shared state.
QMutex secretsLock;
QSet<QString> &secrets()
{
    static QSet<QString> values;
    return values;
}
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString cleaned = clean(message);
    if (previous)
        previous(type, context, cleaned);
    else
        std::fprintf(stderr, "%s\n", qPrintable(cleaned));
}

} // namespace

void install()
{
    previous = qInstallMessageHandler(handler);
}

void withhold(const QString &secret)
{
    if (secret.size() < 4)
        return;
    const QMutexLocker locker(&secretsLock);
    secrets().insert(secret);
}

QString clean(QString line)
{
    {
        const QMutexLocker locker(&secretsLock);
        for (const QString &secret : std::as_const(secrets()))
            line.replace(secret, QStringLiteral("***"));
    }
    static const QRegularExpression fields(
        QStringLiteral(
            R"re((["']?(?:token|password|pass|Mypass|new_password|confirm_password)["']?\s*[:=]\s*["']?)[^"'&\s,}]+)re"),
        QRegularExpression::CaseInsensitiveOption);
    line.replace(fields, QStringLiteral("\\1***"));
    static const QRegularExpression blobs(QStringLiteral("[A-Za-z0-9+/%]{40,}={0,2}"));
    line.replace(blobs, QStringLiteral("***"));
    return line;
}

} // namespace logfilter
