#pragma once

#include <QList>
#include <QString>

// A roulette wheel as its pocket order: where each number sits and at which
// angle its marker stands. The ball is always steered to the server's number.
namespace roulette {

struct Wheel
{
    QList<int> pockets; // clockwise from the wheel's start; 37 stands for "00"
    int offset = 0;     // degrees added to every marker

    static const Wheel &european();
    static const Wheel &american();

    // The pocket of a number, or -1 for one the wheel has not.
    int pocketOf(int number) const { return int(pockets.indexOf(number)); }
    // The marker's angle in whole degrees: (pocket x 360) / pockets + offset.
    int markerAngle(int number) const;
};

// The number as the result shows it ("00" for the American double zero) and
// its colour: "red", "green" for the zeros, "white" for the others.
QString resultText(int number);
QString resultColour(int number);

} // namespace roulette
