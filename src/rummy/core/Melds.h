#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The meld rules of the rummy hand: pure functions from card ids and the
// wild rank to a group's verdict, its label and its points. A card keeps its
// id; "joker" (a printed joker, or any card of the wild rank) is derived.
namespace melds {

struct Rules
{
    // With jokers, the ace counts high once a card of this rank or higher is in
    // the run (point rummy 11, the deal, pool and tournament tables 7).
    int aceHighWithJokersFrom = 11;
};

enum class Kind { PureSequence, ImpureSequence, PureSet, ImpureSet, Invalid };

struct Verdict
{
    Kind kind = Kind::Invalid;
    int points = 0;
    bool valid() const { return kind != Kind::Invalid; }
    bool sequence() const { return kind == Kind::PureSequence || kind == Kind::ImpureSequence; }
    // "Pure Sequence (0)", …, "Invalid (22)".
    QString label() const;
};

bool isJoker(const QString &id, int wildRank);
// Ace 10; 10, jack, queen and king 10; 2 to 9 their value; jokers 0.
int points(const QStringList &ids, int wildRank);

bool IsSequence(const QStringList &ids, int wildRank, const Rules &rules, Kind *kind = nullptr);
bool AreAllCardsSameRank(const QStringList &ids, int wildRank, Kind *kind = nullptr);
// The verdict a group's label shows after every move.
Verdict judge(const QStringList &ids, int wildRank, const Rules &rules);

struct HandCheck
{
    QList<Verdict> groups;   // one per group, empty groups included
    int numoflist = 0;       // non-empty groups
    int numofmatch = 0;      // valid groups
    int numofmatchcards = 0; // cards in valid groups
    int numberofpuresequence = 0;
    int numberofimpuresequence = 0;
    bool puresequenceTick() const { return numberofpuresequence > 0; }
    bool sequenceTick() const { return numberofimpuresequence > 0; }
    bool scoreTick() const { return numoflist == numofmatch; }
};

HandCheck CheckAfterEveryMove(const QList<QStringList> &groups, int wildRank, const Rules &rules);
// At least one pure sequence and at least two sequences in all.
bool isvaliddeclare(const HandCheck &check);
// Every card left in the hand lies in a valid group, and the sequence rule holds.
bool declareIsCorrect(const HandCheck &check);

} // namespace melds
