#include "Settings.h"

#include <gtest/gtest.h>

namespace {

const QString token = QString(128, QLatin1Char('a'));

QByteArray settings(const char *base, const char *socket, const QString &tokenValue, const char *extra = "")
{
    return QStringLiteral("{\"BaseUrl\":\"%1\",\"BaseSocketUrl\":\"%2\",\"TokenLoginHeader\":\"%3\"%4}")
        .arg(QLatin1String(base), QLatin1String(socket), tokenValue, QLatin1String(extra))
        .toUtf8();
}

} // namespace

TEST(Settings, AcceptsHttpsAndLoopbackOnly)
{
    QString error;
    EXPECT_TRUE(Settings::fromJson(settings("https://api.example.org/", "https://socket.example.org", token), &error));
    EXPECT_TRUE(Settings::fromJson(settings("http://127.0.0.1:8080/", "http://localhost:8080", token), &error));
    const auto loaded =
        Settings::fromJson(settings("https://a.example/", "https://b.example", token, ",\"addchip\":0"), &error);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->addchip, 0);
    EXPECT_EQ(loaded->api(QStringLiteral("api/User/profile")).toString(),
        QStringLiteral("https://a.example/api/User/profile"));
}

TEST(Settings, RefusesWithOneLineNamingTheValue)
{
    const std::tuple<QByteArray, const char *> cases[] = {
        {settings("http://api.example.org/", "https://s.example", token), "BaseUrl"},
        {settings("https://api.example.org", "https://s.example", token), "BaseUrl"},
        {settings("https://api.example.org/", "http://10.0.0.2", token), "BaseSocketUrl"},
        {settings("https://api.example.org/", "https://s.example/", token), "BaseSocketUrl"},
        {settings("https://api.example.org/", "https://s.example", QStringLiteral("abc")), "TokenLoginHeader"},
        {settings("https://api.example.org/", "https://s.example", token, ",\"addchip\":3"), "addchip"},
        {"[1,2]", "JSON object"},
    };
    for (const auto &[json, named] : cases) {
        QString error;
        EXPECT_FALSE(Settings::fromJson(json, &error)) << json.constData();
        EXPECT_TRUE(error.contains(QLatin1String(named))) << qPrintable(error);
        EXPECT_FALSE(error.contains(QLatin1Char('\n')));
    }
}
