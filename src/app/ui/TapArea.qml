import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// Makes the item it fills a button, for cards and cells drawn by their own
// items: unlike a mouse area it answers a screen reader's press action. One
// choice among several reports itself checked while it is the one chosen;
// the owner decides that, a tap only asks.
AbstractButton {
    id: control
    required property string label
    property bool choice: false
    property bool chosen: false

    anchors.fill: parent
    Accessible.name: label
    Accessible.role: choice ? Accessible.RadioButton : Accessible.Button
    checkable: choice
    checked: chosen
    onToggled: checked = Qt.binding(() => control.chosen)
    onClicked: Shell.click()
}
