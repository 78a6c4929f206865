import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// Makes the item it fills a button, for cards and cells drawn by their own
// items: unlike a mouse area it answers a screen reader's press action.
AbstractButton {
    required property string label

    anchors.fill: parent
    Accessible.name: label
    Accessible.role: Accessible.Button
    onClicked: Shell.click()
}
