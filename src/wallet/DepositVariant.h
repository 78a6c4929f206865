#pragma once

#include <QString>

// What tells the manual deposit screens apart: the rupee screen, the USDT
// screen and the older rupee screen share one behaviour.
struct DepositVariant
{
    enum class Header {
        Rupees,  // "Please pay 500"
        Dollars, // "Please Pay 06.02", at the stored rupees-per-dollar rate
        None,
    };

    Header header = Header::Rupees;
    QString detailsPath;
    QString addressMember; // the text shown and copied; empty: none shown
    QString type;          // the claim's type field; empty: not sent
    QString pickerKey;     // the picture picker's key for the screenshot
    bool resetsPreview = true;

    static DepositVariant inr()
    {
        return {Header::Rupees, QStringLiteral("api/Plan/get_qr"), QStringLiteral("upi_id"), QStringLiteral("INR"),
            QStringLiteral("Morvessa"), true};
    }
    static DepositVariant usdt()
    {
        return {Header::Dollars, QStringLiteral("api/Plan/get_usdt_qr"), QStringLiteral("usdt_address"),
            QStringLiteral("USDT"), QStringLiteral("Morvessa"), true};
    }
    // Built for completeness; no dialog opens it.
    static DepositVariant older()
    {
        return {Header::None, QStringLiteral("api/Plan/get_qr"), QString(), QString(), QStringLiteral("manual"), false};
    }
};
