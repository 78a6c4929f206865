import QtQuick

// A chip flying between two points: from a seat into the pot and back to the
// winner, or from the player's rack onto a betting area. A chip that keeps its
// place stays where it landed; the others vanish on landing.
Chip {
    id: chip
    property int duration: 400
    property bool keep: false
    width: 44
    height: 44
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
        NumberAnimation { id: moveX; target: chip; property: "x"; duration: chip.duration; easing.type: Easing.OutCubic }
        NumberAnimation { id: moveY; target: chip; property: "y"; duration: chip.duration; easing.type: Easing.OutCubic }
    }
}
