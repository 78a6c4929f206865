import QtQuick
import Cardroom.Ui

// A face-down card flying between the deck, the open pile and a seat.
PlayingCard {
    id: flyer
    required property var table // the scene, with its spotOf()
    width: 60
    height: 84
    faceUp: false
    visible: flight.running
    function fly(from, to) {
        const a = table.spotOf(from)
        const b = table.spotOf(to)
        flight.stop()
        moveX.from = a.x
        moveX.to = b.x
        moveY.from = a.y
        moveY.to = b.y
        flight.start()
    }
    ParallelAnimation {
        id: flight
        NumberAnimation { id: moveX; target: flyer; property: "x"; duration: 500 }
        NumberAnimation { id: moveY; target: flyer; property: "y"; duration: 500 }
    }
}
