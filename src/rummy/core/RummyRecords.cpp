/*
 * Lays a player's groups [a, b] and [c] out as the single row a, b, Empty, c.
 */
#include "RummyRecords.h"

FlattenedUserCards flatten(const GameUserCard &entry)
{
    FlattenedUserCards flat;
    flat.user_id = entry.user.user_id;
    for (qsizetype i = 0; i < entry.user.cards.size(); ++i) {
        if (i > 0)
            flat.all_cards.append(QStringLiteral("Empty"));
        flat.all_cards.append(entry.user.cards.at(i).cards);
    }
    return flat;
}
