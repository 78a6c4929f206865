import QtQuick
import Cardroom.Ui

// A place in the middle of the table (deck, open pile, finish desk); it glows
// when it is the player's move there.
Rectangle {
    id: holder
    property bool glow: false
    required property string label
    signal tapped()
    width: 136
    height: 168
    radius: 14
    color: glow ? "#5547D08F" : "#22FFFFFF"
    border.color: glow ? "#7CF0B5" : "#55FFFFFF"
    border.width: 2
    Behavior on color { ColorAnimation { duration: 200 } }
    TapArea { label: holder.label; onClicked: holder.tapped() }
}
