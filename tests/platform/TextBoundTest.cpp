// Texts from outside, cut where they become what the views show.
#include "Json.h"
#include "Toasts.h"

#include <gtest/gtest.h>

namespace {

struct Notice
{
    QString message;
    QString page;
    int code = 0;
    QList<QString> names;
};
BOOST_DESCRIBE_STRUCT(Notice, (), (message, page, code, names))
JSON_TEXT_BOUND(Notice, textbound::Page, &Notice::page)

QByteArray quoted(const QString &text)
{
    return '"' + text.toUtf8() + '"';
}

// The message of a reply, as its record keeps it.
QString messageOf(const QByteArray &field)
{
    return json::parse<Notice>(QByteArray("{\"message\":" + field + "}"))->message;
}

} // namespace

// A text from outside becomes a record's text cut to a bound, marked by "…",
// on a character boundary; ordinary lengths pass whole.
TEST(TextBound, LongTextsAreCutWhereTheyBecomeRecords)
{
    const QString ellipsis(QChar(0x2026));
    const QString emoji = QStringLiteral("\U0001F600");
    struct Case
    {
        QString text, kept;
    };
    const Case cases[] = {
        {QStringLiteral("Insufficient Winning Wallet"), QStringLiteral("Insufficient Winning Wallet")},
        {QString(textbound::Notice, QLatin1Char('a')), QString(textbound::Notice, QLatin1Char('a'))},
        {QString(textbound::Notice + 1, QLatin1Char('a')), QString(textbound::Notice - 1, QLatin1Char('a')) + ellipsis},
        {QString(15 * 1024 * 1024, QLatin1Char('a')), QString(textbound::Notice - 1, QLatin1Char('a')) + ellipsis},
        // Two bytes a character: the cut falls between them, never inside one.
        {QString(6000, QChar(0xE9)), QString(textbound::Notice - 1, QChar(0xE9)) + ellipsis},
        // A pair that the bound would split goes whole.
        {QString(textbound::Notice - 2, QLatin1Char('a')) + emoji + QStringLiteral("bc"),
            QString(textbound::Notice - 2, QLatin1Char('a')) + ellipsis},
        {QString(textbound::Notice - 3, QLatin1Char('a')) + emoji + QStringLiteral("bc"),
            QString(textbound::Notice - 3, QLatin1Char('a')) + emoji + ellipsis},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(messageOf(quoted(c.text)), c.kept);
    }

    // Texts inside lists, and inside values read as Qt's JSON type, alike.
    const QString longName(20000, QLatin1Char('n'));
    const auto notice = json::parse<Notice>(QByteArray("{\"names\":[" + quoted(longName) + "]}"));
    EXPECT_EQ(notice->names.value(0).size(), textbound::Notice);
    const auto reply = json::parse<QJsonObject>(QByteArray("{\"message\":" + quoted(longName) + ",\"code\":200}"));
    EXPECT_EQ(json::textOf(reply->value(QStringLiteral("message"))).size(), textbound::Notice);

    // A page that a record names keeps more; a number is read whole.
    const QString page(100000, QLatin1Char('p'));
    const QByteArray number = QByteArray(5000, '0') + "42";
    const auto pages = json::parse<Notice>(
        QByteArray("{\"page\":" + quoted(page) + ",\"code\":\"" + number + "\",\"message\":" + quoted(page) + "}"));
    EXPECT_EQ(pages->page, page.left(textbound::Page - 1) + ellipsis);
    EXPECT_EQ(pages->message.size(), textbound::Notice);
    EXPECT_EQ(pages->code, 42);
}

// A toast shows a few lines: a longer text is cut.
TEST(TextBound, AToastShowsAFewLinesOfALongText)
{
    ManualClock clock;
    Toasts toasts(clock);
    toasts.show(QString(textbound::Notice, QLatin1Char('a')));
    EXPECT_EQ(toasts.text(), QString(textbound::Line - 1, QLatin1Char('a')) + QChar(0x2026));
    toasts.show(QStringLiteral("Address Copied"));
    EXPECT_EQ(toasts.text(), QStringLiteral("Address Copied"));
}
