import QtQuick

// A card flying from one point of the table to another: face down onto the
// card tables' seats, face up onto the betting tables. A card that keeps its
// place stays where it landed; the others vanish on landing.
PlayingCard {
    id: flyer
    property int duration: 400
    property int easing: Easing.Linear
    property real turn: 0 // the tilt it leaves with, straightened on the way
    property bool keep: false
    width: 60
    height: 84
    faceUp: false
    visible: keep || flight.running
    function fly(from, to) {
        flight.stop()
        moveX.from = from.x
        moveX.to = to.x
        moveY.from = from.y
        moveY.to = to.y
        flight.start()
    }
    ParallelAnimation {
        id: flight
        NumberAnimation { id: moveX; target: flyer; property: "x"; duration: flyer.duration; easing.type: flyer.easing }
        NumberAnimation { id: moveY; target: flyer; property: "y"; duration: flyer.duration; easing.type: flyer.easing }
        RotationAnimation { target: flyer; from: flyer.turn; to: 0; duration: flyer.duration }
    }
}
