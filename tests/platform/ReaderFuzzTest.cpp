// The packet and JSON readers against damaged input: each seed mutates real
// shapes of frames and replies many times over; nothing may crash (the
// sanitizers watch), warn, or read differently from Qt's own JSON reader
// where both take the text. CARDROOM_FUZZ_SEEDS=3,4 replays chosen seeds.
#include "Json.h"
#include "socketio/SocketPacket.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <random>

namespace {

// The sample reply sends id and coin once as text and once as a number, though both are text here,
// so the reader has to take either form.
struct Bot
{
    QString id, name, coin;
    int seat = 0;
};
BOOST_DESCRIBE_STRUCT(Bot, (), (id, name, coin, seat))

struct Round
{
    QString id, status;
    double rate = 0;
    bool active = false;
};
BOOST_DESCRIBE_STRUCT(Round, (), (id, status, rate, active))

struct Status
{
    QList<Bot> bot_user;
    QList<Round> game_data;
    QList<QString> cards;
    std::optional<Round> next;
    QJsonObject table;
    int code = 0;
    // Receives the keys that no other member names, such as message and ander_bet in the sample.
    json::OtherFields others;
};
// Boost.Describe exposes only the members listed here, so a new field must be added to this list
// as well as to the struct.
BOOST_DESCRIBE_STRUCT(Status, (), (bot_user, game_data, cards, next, table, code, others))

const QByteArray status = R"({"bot_user":[{"id":"1","name":"Aarav","coin":"78055","seat":2},)"
                          R"({"id":2,"name":"Priya \u00e9","coin":194423.5}],"message":"Success",)"
                          R"("game_data":[{"id":"4127","status":"0","rate":"1.96","active":true}],)"
                          R"("cards":["HA","S10",7],"next":{"id":"4128"},"table":{"id":"9","users":[1,2]},)"
                          R"("ander_bet":2850,"last_winning":[{"id":"1","winning":"0"}],"code":200})";

QList<QByteArray> samples()
{
    // Putting the text in an array makes Qt escape it; the cut below then drops the outer
    // brackets, as ["a"] becomes "a". The frame carries the whole reply as one quoted string.
    const QByteArray escaped = QJsonDocument(QJsonArray{QString::fromUtf8(status)}).toJson(QJsonDocument::Compact);
    return {
        status,
        "2/ander_bahar,[\"ander_bahar_status\"," + escaped.mid(1, escaped.size() - 2) + "]",
        "2/rummy,[\"trigger\",\"call_status\"]",
        R"(2/ludo_rooms,["room",{"players":[{"actor":1,"name":"A"}],"props":{"code":"X1"}}])",
        R"(0/ludo_rooms,{"sid":"abc"})",
        R"(4/ludo_rooms,{"message":"refused"})",
        R"({"sid":"x1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})",
    };
}

// Makes one to four edits to its own copy. Every choice is drawn from the caller's engine, so a
// seed brings back the same damage.
QByteArray mutate(QByteArray text, std::mt19937 &random)
{
    static const QByteArray pieces[] = {"\"", "\\", "{", "}", "[", "]", ",", ":", "0", "-", "1e999", ".", "e", "true",
        "nul", "\\u", "\\ud83d", "\x00", "\xff", "\xc3", "\xe2\x82", " ", "[[[[[[[[[[[[[[[[", "\"\":"};
    // Gives 0 to n - 1, and 0 for an empty range: a text truncated to nothing must not lead to a
    // modulo by zero in a later step.
    const auto below = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(random() % quint64(n)); };
    const int steps = 1 + int(random() % 4);
    for (int i = 0; i < steps; ++i) {
        // May equal the size, which is a valid place to insert but holds no byte to overwrite,
        // hence the check in case 2.
        const qsizetype at = below(text.size() + 1);
        switch (random() % 6) {
        case 0: text.insert(at, pieces[random() % std::size(pieces)]); break;
        case 1: text.remove(at, 1 + below(16)); break;
        case 2:
            if (at < text.size())
                text[at] = char(random() % 256);
            break;
        case 3: text.truncate(at); break;
        case 4: text.insert(at, text.mid(below(text.size()), 1 + below(64))); break;
        // Up to 3000 unclosed arrays, to try how the readers bear deep nesting.
        default: text.insert(at, QByteArray(int(1 + below(3000)), '[')); break;
        }
    }
    return text;
}

// "3,,4" gives 3 and 4, as blank parts are skipped; a part that is no number counts as seed 0.
// With nothing chosen, seeds 1 to 12 run.
QList<int> seeds()
{
    const QByteArray chosen = qgetenv("CARDROOM_FUZZ_SEEDS");
    QList<int> out;
    for (const QByteArray &seed : chosen.split(','))
        if (!seed.trimmed().isEmpty())
            out.append(seed.trimmed().toInt());
    if (out.isEmpty())
        for (int seed = 1; seed <= 12; ++seed)
            out.append(seed);
    return out;
}

// Global because a Qt message handler is a plain function and can carry no state of its own.
int warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
}

// Where Qt's reader takes the text as well, both must read the same values.
void sameAsQt(const QByteArray &text, const QJsonValue &ours)
{
    QJsonParseError error{};
    const QJsonDocument theirs = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (theirs.isObject()) {
        // Both sides go through Qt's writer, so spacing and key order cannot differ. If ours is no
        // object, toObject() gives an empty one, which fails against any object with members.
        EXPECT_EQ(QJsonDocument(ours.toObject()).toJson(), theirs.toJson()) << text.constData();
    } else if (theirs.isArray()) {
        EXPECT_EQ(QJsonDocument(ours.toArray()).toJson(), theirs.toJson()) << text.constData();
    }
}

} // namespace

TEST(ReaderFuzz, DamagedFramesAndRepliesAreReadSafely)
{
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    warnings = 0;
    const QList<QByteArray> shapes = samples();
    for (const int seed : seeds()) {
        // A fresh engine for each seed lets one seed replay alone, whatever ran before it.
        std::mt19937 random{quint32(seed)};
        for (int round = 0; round < 400; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
            const QByteArray text = mutate(shapes.at(qsizetype(random() % quint64(shapes.size()))), random);
            QString reason;
            if (const auto packet = socketio::parsePacket(text, reason)) {
                const QJsonArray args = packet->eventArgs();
                (void)json::parse<Status>(packet->first);
                if (packet->type == socketio::PacketType::Event) {
                    EXPECT_FALSE(packet->eventName.isEmpty());
                }
            } else {
                // A refused frame must say why.
                EXPECT_FALSE(reason.isEmpty());
            }
            (void)socketio::parseOpen(text);
            (void)json::parse<Status>(text);
            // Only a text that readAny accepts is compared with Qt's reading.
            if (const auto any = json::readAny(text))
                sameAsQt(text, *any);
            // Leaves the rounds only. The failure stays recorded, so each later seed stops after
            // its first round.
            if (::testing::Test::HasFailure())
                break;
        }
    }
    // The checks above are all EXPECTs, which do not return early, so the previous handler is put
    // back even after a failure.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 0);
}

TEST(ReaderFuzz, TheUndamagedShapesReadWhole)
{
    const auto read = json::parse<Status>(status);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bot_user.size(), 2);
    EXPECT_EQ(read->bot_user[1].name, QStringLiteral("Priya é"));
    EXPECT_EQ(read->bot_user[1].coin, QStringLiteral("194423.5"));
    EXPECT_EQ(read->cards, (QStringList{QStringLiteral("HA"), QStringLiteral("S10"), QStringLiteral("7")}));
    EXPECT_EQ(read->next->id, QStringLiteral("4128"));
    EXPECT_EQ(read->table.value(QStringLiteral("users")).toArray().size(), 2);
    // In sorted order, not as sent: message comes before ander_bet in the sample.
    EXPECT_EQ(read->others.fields.keys(),
        (QStringList{QStringLiteral("ander_bet"), QStringLiteral("last_winning"), QStringLiteral("message")}));
    QString reason;
    const auto packet = socketio::parsePacket(samples().at(1), reason);
    ASSERT_TRUE(packet) << qPrintable(reason);
    EXPECT_EQ(packet->first, status);
}
