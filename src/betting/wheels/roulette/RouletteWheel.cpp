/*
 * Holds the pocket orders of the two wheels and turns a number into its marker angle, text and
 * colour.
 */
#include "RouletteWheel.h"

#include "RouletteBets.h"

namespace roulette {

const Wheel &Wheel::european()
{
    static const Wheel wheel{{0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33, 1,
                                 20, 14, 31, 9, 22, 18, 29, 7, 28, 12, 35, 3, 26},
        180};
    return wheel;
}

const Wheel &Wheel::american()
{
    static const Wheel wheel{{37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2, 0, 28, 9, 26, 30,
                                 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1},
        0};
    return wheel;
}

int Wheel::markerAngle(int number) const
{
    const int pocket = pocketOf(number);
    // Multiplying first keeps the rounding small: on the European wheel 26 sits in pocket 36, so
    // 36 * 360 / 37 = 350, plus 180 makes 530. The angle is not wrapped at 360.
    return pocket < 0 ? -1 : pocket * 360 / int(pockets.size()) + offset;
}

QString resultText(int number)
{
    return number == -1 || number == 37 ? QStringLiteral("00") : QString::number(number);
}

QString resultColour(int number)
{
    if (isRed(number))
        return QStringLiteral("red");
    return number == 0 || number == 37 || number == -1 ? QStringLiteral("green") : QStringLiteral("white");
}

} // namespace roulette
