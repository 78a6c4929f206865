/*
 * Checks that log lines lose their secrets: clean() masks registered values and those of certain
 * keys, and excerpt() shortens long bodies without splitting a secret.
 */
#include "LogFilter.h"

#include <gtest/gtest.h>

TEST(LogFilter, WithholdsSecretsFromEveryLine)
{
    // Registered by value, so it is masked in the third case, where no key stands before it.
    logfilter::withhold(QStringLiteral("s3ssion-tok3n-value"));
    const std::pair<const char *, const char *> cases[] = {
        {"posting user_id=101&token=abcdef123&game_id=9", "posting user_id=101&token=***&game_id=9"},
        {"{\"mobile\":\"9876543210\",\"password\":\"play1234\"}", "{\"mobile\":\"9876543210\",\"password\":\"***\"}"},
        {"stored s3ssion-tok3n-value in store", "stored *** in store"},
        {"img=iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk", "img=***"},
        {"RES_Check + www response + Connection refused", "RES_Check + www response + Connection refused"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(logfilter::clean(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// A body cut for the log is never cut inside a secret: the part left would
// be too short for the filter to know it.
TEST(LogFilter, ABodyIsCutBeforeASecretItWouldSplit)
{
    const QByteArray secret(128, 'f');
    // The secret starts 20 bytes before the limit, so a plain cut at MaxLogged would leave twenty
    // of its letters in the line.
    const QByteArray body = QByteArray(logfilter::MaxLogged - 20, ' ') + secret + QByteArray(10000, ' ');
    const QString line = logfilter::clean(logfilter::excerpt(body));
    EXPECT_FALSE(line.contains(u'f'));
    // The line ends with the size of the whole body, not of the part kept.
    EXPECT_TRUE(line.endsWith(QStringLiteral("(%1 bytes)").arg(body.size())));
    EXPECT_EQ(logfilter::excerpt("{\"code\":200}"), QStringLiteral("{\"code\":200}"));
}
