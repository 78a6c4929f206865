/*
 * Keeps the rows the view draws in step with the hand and its groups. relayout() is the main path:
 * it settles each row's place, gives the cards their slots, rebuilds the labels with or without a
 * fresh check, then signals the view. Rows are found by serial because a row can outlive its card
 * in the hand, as a declared card on the desk does.
 */
#include "GameManager.h"

#include "CardId.h"
#include "Clock.h"
#include "HandLayout.h"
#include "HandText.h"

GameManager::GameManager(Clock &clock, HandTable &table, melds::Rules rules, HandPolicy policy, QObject *parent)
    : QAbstractListModel(parent), m_clock(clock), m_table(table), m_rules(rules), m_policy(std::move(policy))
{ }

GameManager::~GameManager()
{
    // The routines hold a reference to this object and resume after a sleep, so they must end
    // before its members do.
    stopRoutines(this);
}

int GameManager::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GameManager::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case SerialRole: return row.serial;
    case CodeRole: return row.code;
    case PlaceRole: return row.place;
    case XRole: return row.x;
    case FaceUpRole: return row.faceUp;
    case RaisedRole: return m_hand.isRaised(row.serial);
    case JokerRole: return m_canplay && melds::isJoker(row.code, wildRank());
    case MoveMsRole: return row.moveMs;
    case HomeXRole: return row.home;
    case OrderRole: {
        const QList<RummyHand::Card> order = m_hand.cardsInOrder();
        for (int i = 0; i < order.size(); ++i) {
            if (order.at(i).serial == row.serial)
                return i + 1;
        }
        // Positions count from 1, so 0 marks a row whose card is no longer in the hand.
        return 0;
    }
    default: return {};
    }
}

QHash<int, QByteArray> GameManager::roleNames() const
{
    return {{SerialRole, "serial"}, {CodeRole, "code"}, {PlaceRole, "place"}, {XRole, "slotX"}, {FaceUpRole, "faceUp"},
        {RaisedRole, "raised"}, {JokerRole, "joker"}, {MoveMsRole, "moveMs"}, {OrderRole, "order"},
        {HomeXRole, "homeX"}};
}

int GameManager::wildRank() const
{
    return m_wild.isEmpty() ? 0 : cards::read(m_wild).rank;
}

QString GameManager::groupsText() const
{
    if (m_detached < 0)
        return handGroupsText(m_hand.groupIds(), wildRank(), m_rules);
    // The detached card is skipped but its group is still appended, so a group of that card alone
    // stays in the list as an empty one.
    QList<QStringList> groups;
    for (const QList<RummyHand::Card> &group : m_hand.groups()) {
        groups.append(QStringList());
        for (const RummyHand::Card &card : group) {
            if (card.serial != m_detached)
                groups.last().append(card.id);
        }
    }
    return handGroupsText(groups, wildRank(), m_rules);
}

double GameManager::newGroupX() const
{
    double last = 0;
    for (const Row &row : m_rows) {
        if (row.place == QLatin1String("hand"))
            last = std::max(last, row.x);
    }
    return last + handlayout::CardWidth + 30;
}

int GameManager::rowOf(int serial) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).serial == serial)
            return i;
    }
    return -1;
}

void GameManager::setPlace(int serial, const QString &place, int moveMs)
{
    const int i = rowOf(serial);
    if (i < 0)
        return;
    // The slot and the labels are not touched here; relayout() brings them up to date.
    m_rows[i].place = place;
    m_rows[i].moveMs = moveMs;
    emit dataChanged(index(i), index(i));
}

void GameManager::changed()
{
    // The raised, joker and order roles are worked out from shared state, so one change can alter
    // rows other than the one acted on.
    emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    emit stateChanged();
}

// Every card of the hand to its slot, by the order given.
void GameManager::placeRows(const QList<RummyHand::Card> &order, int moveMs, bool preview)
{
    QList<int> sizes;
    QList<int> serials;
    int group = -1;
    for (const RummyHand::Card &card : order) {
        const int g = m_hand.groupOf(card.serial);
        // A change of group starts a new run: cards in groups 0, 0, 0, 1, 1 give sizes 3 and 2.
        // The empty test opens the first run whatever its group number is.
        if (g != group || sizes.isEmpty()) {
            sizes.append(0);
            group = g;
        }
        ++sizes.last();
        serials.append(card.serial);
    }
    const QList<double> xs = handlayout::positions(sizes);
    for (int k = 0; k < serials.size(); ++k) {
        const int i = rowOf(serials.at(k));
        // The dragged card is counted in the sizes, so its slot stays open, but its own x is left
        // alone.
        if (i < 0 || serials.at(k) == m_dragging)
            continue;
        Row &row = m_rows[i];
        row.x = xs.at(k);
        // A preview moves the shown position only, and home keeps the slot to return to.
        if (!preview)
            row.home = row.x;
        row.moveMs = moveMs;
    }
    emit layoutChanged();
}

void GameManager::relayout(bool judge, int moveMs)
{
    for (Row &row : m_rows) {
        // A card on the desk or sent is still in the hand until the answer comes, so it must keep
        // its place here. To bring one back, set its place to hand before calling relayout().
        if (m_hand.card(row.serial) && row.place != QLatin1String("desk") && row.place != QLatin1String("sent"))
            row.place = QStringLiteral("hand");
    }
    placeRows(m_hand.cardsInOrder(), moveMs);
    if (judge)
        judgeHand();
    else
        updateLabels();
    changed();
}

// The labels show each group's full verdict over the group's cards.
void GameManager::judgeHand()
{
    // The check must be renewed before the labels, which read their verdicts from it by group
    // index.
    m_check = melds::CheckAfterEveryMove(m_hand.groupIds(), wildRank(), m_rules);
    const QVariantList before = m_labels;
    updateLabels();
    if (m_labels == before)
        emit labelsChanged(); // the ticks follow the check
}

// Each label spans its group's cards that lie in the hand; a group whose
// only card is on the desk or on its way to the pile shows none.
void GameManager::updateLabels()
{
    QVariantList labels;
    const QList<QList<RummyHand::Card>> &cards = m_hand.groups();
    for (int g = 0; g < cards.size(); ++g) {
        // A negative left means no card has been counted yet, which relies on slots never being
        // negative. Cards at 40 and 70 give x 40 and a width of 30 plus one card.
        double left = -1, right = -1;
        for (const RummyHand::Card &card : cards.at(g)) {
            const int i = rowOf(card.serial);
            if (i < 0 || m_rows.at(i).place != QLatin1String("hand"))
                continue;
            left = left < 0 ? m_rows.at(i).x : std::min(left, m_rows.at(i).x);
            right = std::max(right, m_rows.at(i).x + handlayout::CardWidth);
        }
        if (left < 0)
            continue;
        const melds::Verdict verdict = m_check.groups.value(g);
        labels.append(QVariantMap{{QStringLiteral("x"), left}, {QStringLiteral("width"), right - left},
            {QStringLiteral("text"), verdict.label()}, {QStringLiteral("valid"), verdict.valid()}});
    }
    if (labels != m_labels) {
        m_labels = labels;
        emit labelsChanged();
    }
}

void GameManager::removeRow(int serial)
{
    const int i = rowOf(serial);
    // A delayed removal may find the row already gone, so a missing serial is ignored.
    if (i < 0)
        return;
    beginRemoveRows({}, i, i);
    m_rows.removeAt(i);
    endRemoveRows();
}

void GameManager::showtext(const QString &message)
{
    m_warning = message;
    emit warningChanged();
    hideWarning(*this, ++m_warningSerial);
}

Routine GameManager::hideWarning(GameManager &self, int serial)
{
    co_await self.m_clock.sleep(2000);
    // Only the newest message's routine may clear the text. With messages at 0 and 1000 ms, the
    // first wakes at 2000, finds serial 1 against 2 and stops; the second clears at 3000.
    if (serial != self.m_warningSerial)
        co_return;
    self.m_warning.clear();
    emit self.warningChanged();
}
