#include "socketio/SocketPacket.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

// Event packets of strings take a reader of their own; what it makes of
// them must be what a general JSON reader makes, refusals included.
TEST(SocketPacket, StringEventsReadAsTheGeneralReaderReadsThem)
{
    const QList<QString> payloads = {
        QStringLiteral(R"(["ander_bahar_status","{\"code\":200,\"game_data\":[{\"id\":\"7\"}]}"])"),
        QStringLiteral(R"(["e","a\\b\/c\n\t\r\b\f"])"),
        QStringLiteral(R"(["e","caf\u00e9 \u00E9","\ud83d\ude00","😀 Asha"])"),
        QStringLiteral(R"( [ "e" , "" ] )"),
        QStringLiteral(R"(["e","\"","\\","\u0041"])"),
        QStringLiteral(R"(["e","plain","\"quoted\" and long enough to be cut","z"])"),
        QStringLiteral(R"(["e",{"seat":3},"x"])"),
        QStringLiteral(R"(["e",42])"),
        QStringLiteral(R"(["e","cut off)"),
        QStringLiteral(R"(["e","bad \x escape"])"),
        QStringLiteral(R"(["e","short \u12"])"),
        QStringLiteral(R"(["e","not hex \u12g4"])"),
        QStringLiteral("[\"e\",\"raw\ttab\"]"),
        QStringLiteral(R"(["e","x"] trailing)"),
        QStringLiteral(R"(["e","x",])"),
    };
    for (const QString &payload : payloads) {
        QString reason;
        const QString text = QStringLiteral("2/table,") + payload;
        const auto packet = socketio::parsePacket(text, reason);
        QJsonParseError error{};
        const QJsonDocument general = QJsonDocument::fromJson(payload.toUtf8(), &error);
        const bool valid = error.error == QJsonParseError::NoError && general.isArray();
        ASSERT_EQ(packet.has_value(), valid) << qPrintable(payload) << " " << qPrintable(reason);
        if (valid) {
            QJsonArray read = packet->eventArgs();
            read.prepend(packet->eventName());
            EXPECT_EQ(read, general.array()) << qPrintable(payload);
            EXPECT_EQ(packet->nsp, QStringLiteral("/table"));
        }
    }
}
