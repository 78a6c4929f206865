#include "LogFilter.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <cctype>
#include <cstdio>
#include <cstring>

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

QString excerpt(const QByteArray &body)
{
    if (body.size() <= MaxLogged)
        return QString::fromUtf8(body);
    // Cut before a run that clean() might take for a secret, so that no
    // secret is left too short for it to know; nor is a character split.
    const auto inRun = [](char c) { return uchar(c) >= 0x80 || std::isalnum(uchar(c)) || std::strchr("+/%=", c); };
    qsizetype end = MaxLogged;
    while (end > MaxLogged / 2 && inRun(body.at(end - 1)) && inRun(body.at(end)))
        --end;
    return QString::fromUtf8(body.first(end)) + QStringLiteral("… (%1 bytes)").arg(body.size());
}

} // namespace logfilter
