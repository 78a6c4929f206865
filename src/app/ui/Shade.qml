import QtQuick

// Dims what lies under a panel or notice and takes every tap and turn of the
// wheel there, so that nothing behind it is pressed; for the same reason a
// screen reader lists nothing behind it.
Rectangle {
    id: shade
    signal tapped()
    anchors.fill: parent
    color: "#CC0C0920"
    MouseArea {
        anchors.fill: parent
        onClicked: shade.tapped()
        onWheel: (wheel) => { wheel.accepted = true }
    }
}
