#pragma once

#include "Clock.h"
#include "GameManager.h"

#include <QStringList>

// A hand on a manual clock whose table only records what it is asked.
struct RecordingTable : HandTable
{
    QStringList calls;
    QStringList toasts;
    bool declared = false;
    QString pile;

    void askCard() override { calls << QStringLiteral("get-card"); }
    void askPileCard() override { calls << QStringLiteral("get-drop-card"); }
    void dropCard(const QString &id) override { calls << QStringLiteral("drop-card ") + id; }
    void declare(bool correct) override
    {
        calls << (correct ? QStringLiteral("declare") : QStringLiteral("wrong-delclare"));
    }
    bool declareReported() const override { return declared; }
    QString pileTop() const override { return pile; }
    void toast(const QString &message) override { toasts << message; }
};

struct HandFixture
{
    ManualClock clock;
    RecordingTable table;
    GameManager hand;

    // The point table's rules unless others are given.
    explicit HandFixture(melds::Rules rules = melds::Rules{11}, HandPolicy policy = {})
        : hand(clock, table, rules, std::move(policy))
    { }

    static QStringList ids(const char *text)
    {
        return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    // Deals and waits for the end of the deal.
    void dealt(const char *cards, const char *joker = "bp2")
    {
        hand.deal(ids(cards), QString::fromLatin1(joker));
        clock.advance(10000);
    }

    // The serial of the first card with this id, in slot order.
    int serial(const char *id) const
    {
        for (const auto &card : hand.hand().cardsInOrder()) {
            if (card.id == QLatin1String(id))
                return card.serial;
        }
        return -1;
    }

    QString place(int serial) const
    {
        for (int i = 0; i < hand.rowCount(); ++i) {
            const QModelIndex index = hand.index(i);
            if (hand.data(index, GameManager::SerialRole).toInt() == serial)
                return hand.data(index, GameManager::PlaceRole).toString();
        }
        return {};
    }

    QStringList labelTexts() const
    {
        QStringList texts;
        for (const QVariant &label : hand.labels())
            texts << label.toMap().value(QStringLiteral("text")).toString();
        return texts;
    }

    // Own turn, a card drawn from the deck.
    void draw(const char *id)
    {
        hand.setTurn(true);
        hand.tapDeck();
        hand.cardGranted(QString::fromLatin1(id), false);
        clock.advance(20);
    }
};
