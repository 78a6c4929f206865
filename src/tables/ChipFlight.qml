import QtQuick
import Cardroom.Betting.Round

// A chip flying between a seat and the pot.
Chip {
    id: chip
    required property var table // the scene, with its spotOf()
    required property int index
    tone: index
    width: 44
    height: 44
    visible: flight.running
    function fly(from, to, amount) {
        const a = table.spotOf(from)
        const b = table.spotOf(to)
        value = amount
        moveX.from = a.x
        moveX.to = b.x
        moveY.from = a.y
        moveY.to = b.y
        flight.restart()
    }
    ParallelAnimation {
        id: flight
        NumberAnimation { id: moveX; target: chip; property: "x"; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { id: moveY; target: chip; property: "y"; duration: 400; easing.type: Easing.OutCubic }
    }
}
