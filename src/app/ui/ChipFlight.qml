import QtQuick

// A chip flying between two points: from a seat into the pot and back to the
// winner, or from the player's rack onto a betting area. It may grow in where
// it appears and rest there before it leaves; where it lands it stays, shrinks
// into the pile, or vanishes.
Chip {
    id: chip
    property int duration: 400
    property int growIn: 0 // ms to grow to full size where it appears
    property int rest: 0 // ms it waits before it leaves
    property int shrink: 0 // ms to shrink away into the pile it lands on
    property bool hiddenAtRest: false // unseen until it leaves
    property bool straight: false // an even pace, not slowing into its place
    property bool keep: false
    width: 44
    height: 44
    visible: keep || flight.running
    function fly(from, to) {
        flight.stop()
        x = from.x
        y = from.y
        scale = growIn > 0 || hiddenAtRest ? 0 : 1
        moveX.from = from.x
        moveX.to = to.x
        moveY.from = from.y
        moveY.to = to.y
        flight.start()
    }
    SequentialAnimation {
        id: flight
        NumberAnimation { target: chip; property: "scale"; to: 1; duration: chip.growIn }
        PauseAnimation { duration: chip.rest }
        // Full size by now in every case; a chip hidden at rest shows here.
        PropertyAction { target: chip; property: "scale"; value: 1 }
        ParallelAnimation {
            NumberAnimation { id: moveX; target: chip; property: "x"; duration: chip.duration; easing.type: chip.straight ? Easing.Linear : Easing.OutCubic }
            NumberAnimation { id: moveY; target: chip; property: "y"; duration: chip.duration; easing.type: chip.straight ? Easing.Linear : Easing.OutCubic }
        }
        NumberAnimation { target: chip; property: "scale"; to: chip.shrink > 0 ? 0 : 1; duration: chip.shrink }
    }
}
