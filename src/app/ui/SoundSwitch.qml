import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// Music and sound switches. As in the rest of the app, "checked" means muted:
// the icon shows what a tap will give.
AbstractButton {
    id: control
    property string iconOn
    property string iconOff
    required property string label
    checkable: true
    implicitWidth: Theme.hit
    implicitHeight: Theme.hit
    Accessible.name: label
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked
    onClicked: Shell.click()

    Rectangle {
        anchors.centerIn: parent
        width: 60
        height: 60
        radius: 30
        color: control.down ? "#3A2E70" : "#221A4A"
        border.color: control.checked ? Theme.red : Theme.line
        border.width: 2
        TintedIcon {
            anchors.centerIn: parent
            width: 30
            height: 30
            name: control.checked ? control.iconOff : control.iconOn
            color: control.checked ? Theme.muted : Theme.text
        }
    }
}
