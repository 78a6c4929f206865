#pragma once

#include <QString>

// What the hand asks of its table: the emits of the moves, and what the last
// status reported. The table builds the payloads.
class HandTable
{
public:
    virtual ~HandTable() = default;
    virtual void askCard() = 0;                   // "get-card"
    virtual void askPileCard() = 0;               // "get-drop-card"
    virtual void dropCard(const QString &id) = 0; // "drop-card", id upper case
    virtual void declare(bool correct) = 0;       // "declare" or "wrong-delclare"
    virtual bool declareReported() const = 0;
    virtual QString pileTop() const = 0; // lower case, "" when empty
    virtual void toast(const QString &message) = 0;
};
