import QtQuick
import QtQuick.Controls.Basic

// A dark input with a gold edge while it has focus.
TextField {
    id: control
    property string label: placeholderText
    // Where Enter takes the player next; the last field of a form leaves it empty.
    property Item nextField: null
    onAccepted: if (nextField) nextField.forceActiveFocus()
    implicitHeight: Theme.hit
    implicitWidth: 420
    leftPadding: 24
    rightPadding: 24
    font.family: Theme.bodyFont
    font.pixelSize: Theme.textBody
    color: Theme.text
    placeholderTextColor: Theme.muted
    selectionColor: Theme.violet
    selectedTextColor: Theme.text
    Accessible.name: label
    background: Rectangle {
        radius: 18
        color: "#120C2C"
        border.width: 2
        border.color: control.activeFocus ? Theme.goldLight : Theme.line
    }
}
