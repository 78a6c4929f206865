#include "MoneyText.h"

#include <gtest/gtest.h>

TEST(MoneyText, ShortensThousands)
{
    const std::pair<const char *, const char *> cases[] = {
        {"999.99", "999.99"},
        {"1000", "1.0k"},
        {"1250", "1.3k"},
        {"9999", "10.0k"},
        {"9999.99", "10.0k"},
        {"10000", "10k"},
        {"12345", "12.3k"},
        {"150000", "150k"},
        {"1234567", "1234.6k"},
        {"-5000", "-5000"},
        {"2140.00", "2.1k"},
        {"1050", "1.1k"},
        {"abc", "abc"},
        {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(money::FormatNumber(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(MoneyText, FineVariantAndOwnBalance)
{
    const std::pair<const char *, const char *> fine[] = {
        {"1000", "1k"}, {"1250", "1.25k"}, {"1500", "1.5k"}, {"12340", "12.34k"}, {"999", "999"}};
    for (const auto &[in, out] : fine)
        EXPECT_EQ(money::FormatNumberFine(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    EXPECT_EQ(money::FormatOwnBalance(QStringLiteral("10000")), QStringLiteral("10000"));
    EXPECT_EQ(money::FormatOwnBalance(QStringLiteral("10000.50")), QStringLiteral("10k"));
    EXPECT_EQ(money::FormatOwnBalance(QStringLiteral("2140.00")), QStringLiteral("2140.00"));
    EXPECT_EQ(money::TwoDecimals(QStringLiteral("1234.5")), QStringLiteral("1234.50"));
}

TEST(MoneyText, DatesInTwoLines)
{
    const std::pair<const char *, const char *> cases[] = {
        {"2024-03-05 14:07:09", "05-Mar-24\n02.07 PM"},
        {"2024-12-31 00:30:00", "31-Dec-24\n12.30 AM"},
        {"2024-01-01 12:00:00", "01-Jan-24\n12.00 PM"},
        {"2024-01-01", "2024-01-01"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(money::FormatDateTime(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    EXPECT_EQ(money::GetMonthAbbreviation(13), QString());
}
