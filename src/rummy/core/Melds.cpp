/*
 * Judges groups of card ids without keeping any state between calls. A single group is tried as a
 * sequence, then as a set, and its points are counted only when both fail. The check of a whole
 * hand repeats this for each non-empty group and gathers the counts from which the declare rules
 * decide. Jokers are worked out from the id and the wild rank each time, so a wild rank of 0
 * leaves only the printed ones.
 */
#include "Melds.h"

#include "CardId.h"

#include <QSet>

#include <algorithm>

namespace melds {
namespace {

// The suit code as the tests read it: "jo" for every joker.
QString suitCode(const QString &id, int wildRank)
{
    return isJoker(id, wildRank) ? QStringLiteral("jo") : cards::normalised(id).left(2);
}

int rankOf(const QString &id)
{
    return cards::read(id).rank;
}

// The list comes by value, so sorting leaves the caller's order alone. Ranks 4, 5 and 8 give 0 + 2
// = 2. Ranks must be distinct, since a pair would count as -1.
int gapsBetween(QList<int> ranks)
{
    std::sort(ranks.begin(), ranks.end());
    int gaps = 0;
    for (int i = 1; i < ranks.size(); ++i)
        gaps += ranks.at(i) - ranks.at(i - 1) - 1;
    return gaps;
}

// The ace counts 14 when the run's highest card reaches the threshold.
void placeAce(QList<int> &ranks, int highFrom)
{
    std::sort(ranks.begin(), ranks.end());
    // With a threshold of 11, ranks 1, 12, 13 become 12, 13, 14, while 1, 2, 3 stay as they are.
    if (!ranks.isEmpty() && ranks.first() == 1 && ranks.last() >= highFrom)
        ranks.first() = 14;
    std::sort(ranks.begin(), ranks.end());
}

// A run of one suit, counting every card at its own rank (a wild card at its
// own place is natural; a printed joker has no rank and breaks it).
bool pureRun(const QStringList &ids)
{
    QList<int> ranks;
    QSet<QString> suits;
    for (const QString &id : ids) {
        ranks.append(rankOf(id));
        suits.insert(cards::normalised(id).left(2));
    }
    placeAce(ranks, 7);
    for (int i = 1; i < ranks.size(); ++i) {
        if (ranks.at(i) != ranks.at(i - 1) + 1)
            return false;
    }
    // The suit count is tested first, so an empty list returns false before ranks.first() is read.
    // After the sort a rank of 0 would stand first and fail here.
    return suits.size() == 1 && ranks.first() > 0;
}

} // namespace

bool isJoker(const QString &id, int wildRank)
{
    const cards::Card card = cards::read(id);
    return card.joker || (wildRank > 0 && card.rank == wildRank);
}

int points(const QStringList &ids, int wildRank)
{
    int sum = 0;
    for (const QString &id : ids) {
        if (isJoker(id, wildRank))
            continue;
        const int rank = rankOf(id);
        sum += rank == 1 ? 10 : std::min(rank, 10);
    }
    return sum;
}

bool IsSequence(const QStringList &ids, int wildRank, const Rules &rules, Kind *kind)
{
    // Set before any early return, so the caller gets a definite kind even when the group fails.
    if (kind)
        *kind = Kind::Invalid;
    if (ids.size() < 3)
        return false;
    QSet<QString> suits;
    QList<int> naturalRanks;
    int jokers = 0;
    for (const QString &id : ids) {
        if (isJoker(id, wildRank)) {
            ++jokers;
            continue;
        }
        suits.insert(suitCode(id, wildRank));
        naturalRanks.append(rankOf(id));
    }
    const QSet<int> distinct(naturalRanks.begin(), naturalRanks.end());
    // These tests see natural cards only. A group made up of jokers has no suit and fails, as do a
    // repeated rank, a second suit and a rank of 0.
    if (suits.size() != 1 || distinct.size() != naturalRanks.size() || distinct.contains(0))
        return false;
    // The whole group is tried before jokers are used as fillers: with wild rank 5, the 4, 5 and 6
    // of one suit are still pure.
    if (pureRun(ids)) {
        if (kind)
            *kind = Kind::PureSequence;
        return true;
    }
    if (jokers == 0)
        return false;
    placeAce(naturalRanks, rules.aceHighWithJokersFrom);
    // Each joker fills one missing rank: 5 and 8 lack two, so one joker is too few and two are
    // enough.
    if (gapsBetween(naturalRanks) > jokers)
        return false;
    if (kind)
        *kind = Kind::ImpureSequence;
    return true;
}

bool AreAllCardsSameRank(const QStringList &ids, int wildRank, Kind *kind)
{
    if (kind)
        *kind = Kind::Invalid;
    QSet<QString> suits;
    for (const QString &id : ids)
        suits.insert(suitCode(id, wildRank));
    // All codes must differ. Two cards of one suit collide, and so do two jokers, since both read
    // "jo"; a set therefore holds at most one joker.
    if (suits.size() != ids.size() || ids.size() < 3)
        return false;
    // The first natural card sets the rank the others must match; 0 means that none has been found
    // yet.
    int reference = 0;
    bool withJoker = false;
    for (const QString &id : ids) {
        if (isJoker(id, wildRank))
            withJoker = true;
        else if (reference == 0)
            reference = rankOf(id);
    }
    for (const QString &id : ids) {
        if (!isJoker(id, wildRank) && rankOf(id) != reference)
            return false;
    }
    if (reference == 0)
        return false;
    if (kind)
        *kind = withJoker ? Kind::ImpureSet : Kind::PureSet;
    return true;
}

Verdict judge(const QStringList &ids, int wildRank, const Rules &rules)
{
    Verdict verdict;
    if (IsSequence(ids, wildRank, rules, &verdict.kind) || AreAllCardsSameRank(ids, wildRank, &verdict.kind))
        return verdict;
    verdict.points = points(ids, wildRank);
    return verdict;
}

QString Verdict::label() const
{
    switch (kind) {
    case Kind::PureSequence: return QStringLiteral("Pure Sequence (0)");
    case Kind::ImpureSequence: return QStringLiteral("Impure Sequence (0)");
    case Kind::PureSet: return QStringLiteral("Pure Set (0)");
    case Kind::ImpureSet: return QStringLiteral("Impure Set (0)");
    case Kind::Invalid: break;
    }
    return QStringLiteral("Invalid (") + QString::number(points) + QLatin1Char(')');
}

HandCheck CheckAfterEveryMove(const QList<QStringList> &groups, int wildRank, const Rules &rules)
{
    HandCheck check;
    for (const QStringList &group : groups) {
        // An empty group gets a default verdict, which keeps check.groups in step with the group
        // indexes, but it is left out of the counts.
        const Verdict verdict = group.isEmpty() ? Verdict{} : judge(group, wildRank, rules);
        check.groups.append(verdict);
        if (group.isEmpty())
            continue;
        ++check.numoflist;
        if (verdict.valid()) {
            ++check.numofmatch;
            check.numofmatchcards += int(group.size());
        }
        check.numberofpuresequence += verdict.kind == Kind::PureSequence;
        check.numberofimpuresequence += verdict.kind == Kind::ImpureSequence;
    }
    return check;
}

bool isvaliddeclare(const HandCheck &check)
{
    if (check.numberofpuresequence == 0)
        return false;
    // One pure sequence needs an impure one beside it; two pure ones are enough by themselves.
    return !(check.numberofpuresequence == 1 && check.numberofimpuresequence == 0);
}

bool declareIsCorrect(const HandCheck &check)
{
    // Matched cards are counted, not cards held, so 14 cards with only 11 in valid groups fail.
    return (check.numofmatchcards == 13 || check.numofmatchcards == 14) && isvaliddeclare(check);
}

} // namespace melds
