import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// A door from the profile panel to one of the account forms.
AbstractButton {
    id: control
    required property string label
    property string iconName
    implicitHeight: 80
    Accessible.name: label
    Accessible.role: Accessible.Button
    onClicked: Shell.click()

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: control.down ? "#3A2E70" : Theme.raised
        border.color: Theme.line
        border.width: 2
    }
    TintedIcon {
        id: glyph
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        name: control.iconName
        color: Theme.goldLight
        width: 30
        height: 30
    }
    Text {
        anchors.left: glyph.right
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: control.label
        color: Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
        font.weight: Font.Bold
    }
    TintedIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron"
        color: Theme.muted
        width: 28
        height: 28
    }
}
