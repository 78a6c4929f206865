import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// A round button with a line icon; its accessible name says what it does.
AbstractButton {
    id: control
    property string iconName
    property bool active: false
    property int size: 60
    required property string label

    implicitWidth: Math.max(size, Theme.hit)
    implicitHeight: Math.max(size, Theme.hit)
    Accessible.name: label
    Accessible.role: Accessible.Button
    onClicked: Shell.click()

    Rectangle {
        anchors.centerIn: parent
        width: control.size
        height: control.size
        radius: width / 2
        color: control.active ? Theme.violet : (control.down ? "#3A2E70" : "#221A4A")
        border.color: Theme.line
        border.width: 2
        opacity: control.enabled ? 1 : 0.45
        scale: control.down ? 0.92 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }
        TintedIcon {
            anchors.centerIn: parent
            width: control.size * 0.5
            height: width
            name: control.iconName
        }
    }
}
