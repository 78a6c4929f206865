#pragma once

#include <QList>
#include <QStringList>

namespace baccarat {

// The holders of the two hands, from the cards in dealing order: Player,
// Banker, Player, Banker, then each side's third card when it drew one.
struct Hands
{
    QList<int> player, banker; // indexes into the dealt cards
};
Hands hands(const QStringList &dealt);

} // namespace baccarat
