import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// Makes the item it fills one choice among several, drawn by its own items:
// a screen reader hears a radio button, checked while it is the one chosen.
// The owner decides that; a tap only asks.
RadioButton {
    id: control
    required property string label
    property bool chosen: false

    anchors.fill: parent
    padding: 0
    indicator: null
    background: null
    contentItem: Item {}
    Accessible.name: label
    checked: chosen
    onToggled: checked = Qt.binding(() => control.chosen)
    onClicked: Shell.click()
}
