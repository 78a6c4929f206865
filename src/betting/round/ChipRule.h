#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which chips the player can afford, and which one stays chosen, for the
// games that dim the chips above the balance. Chip names are their values,
// the smallest first. A bet amount of "0" means that no chip is affordable:
// a tap on an area then offers to add cash.
struct ChipState
{
    QList<bool> interactive; // one per chip
    int chosen = -1;         // the chosen chip, or none
    QString betamount;       // the amount a tap stakes
    bool click = false;      // a chip has been chosen
    int glowing = -1;        // the chip whose glow plays, or none
};

// The rule itself. A balance that is no number changes nothing; before
// betting opens every chip is off and nothing glows.
ChipState UpdateButtonInteractability(
    const QStringList &chips, const QString &walletAmountStr, bool gamestart, ChipState state);
