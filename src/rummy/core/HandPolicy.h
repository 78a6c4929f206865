#pragma once

#include <QString>

// How a hand confirms a declare. The point table sends the finish card with
// the hand as it lies; the series tables check the groups first, send the
// hand without that card and refuse a wrong declare themselves.
struct HandPolicy
{
    bool checkBeforeDeclare = false;
    bool autochaalSends = false; // the quick discard asks the server and awaits its answer
    QString jokerDeclare = QStringLiteral("Cannot Declare with Joker");
    QString notAllValid; // the warning when the matched cards fall short
    QString thirteenAtDesk =
        QStringLiteral("You have 13 cards, please draw a card from deck and then Finsish the game.");
};
