/*
 * Recomputes the chip row's state from the chip values, the balance and whether betting is open.
 * The state comes in by value and goes back changed, so the caller must store the result. Chips
 * are visited from the smallest up, and when the chosen one is too dear the choice moves down to a
 * chip already visited.
 */
#include "ChipRule.h"

namespace {

void choose(ChipState &state, int index, const QString &amount)
{
    state.chosen = index;
    state.click = true;
    state.betamount = amount;
    state.glowing = index;
}

} // namespace

ChipState UpdateButtonInteractability(
    const QStringList &chips, const QString &walletAmountStr, bool gamestart, ChipState state)
{
    bool readable = false;
    const double balance = walletAmountStr.toDouble(&readable);
    if (!readable)
        return state;
    state.interactive.resize(chips.size(), true);
    if (!gamestart) {
        state.interactive.fill(false);
        state.glowing = -1;
        return state;
    }
    for (int i = 0; i < chips.size(); ++i) {
        bool isNumber = false;
        const double value = chips.at(i).toDouble(&isNumber);
        // A chip whose name is no number keeps the flag it had, or true if the resize above has
        // just added it.
        if (isNumber)
            state.interactive[i] = balance >= value;
        if (state.interactive.at(i) || i != state.chosen)
            continue;
        // The chosen chip is no longer affordable: fall back to a smaller one.
        state.glowing = -1;
        // "0" also serves as the marker that no smaller chip was found, which settled reads below.
        state.betamount = QStringLiteral("0");
        bool settled = false;
        if (i > 0) {
            for (int j = i - 1; j >= 0; --j) {
                bool isInteger = false;
                const int smaller = chips.at(j).toInt(&isInteger);
                // With chips 10, 50 and 100, the last chosen and a balance of 60, the search stops
                // at 50: chosen becomes 1 and the amount "50".
                if (isInteger && balance >= smaller) {
                    choose(state, j, QString::number(smaller));
                    if (balance < 10)
                        state.betamount = QStringLiteral("0");
                    break;
                }
            }
            settled = state.betamount != QLatin1String("0");
        }
        if (!settled) {
            // The smallest chip stays chosen and on, so that a tap can still
            // offer to add cash; every other chip goes off.
            choose(state, 0, QStringLiteral("0"));
            for (int k = 1; k < chips.size(); ++k)
                state.interactive[k] = false;
            state.interactive[0] = true;
            break;
        }
    }
    // Sets the amount again from the chosen chip, which also covers a choice that was affordable
    // all along. After the fallback to chip 0 this would put its value back, so a balance under 10
    // resets the amount to "0".
    if (state.chosen >= 0 && state.chosen < chips.size()) {
        choose(state, state.chosen, QString::number(chips.at(state.chosen).toInt()));
        if (state.chosen == 0 && balance < 10)
            state.betamount = QStringLiteral("0");
    }
    return state;
}
