import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// One of the fifteen bet buttons: a number, a colour, big or small, with the
// player's stake on it this round as a badge.
AbstractButton {
    id: control
    property string name
    property var tones: [Theme.raised]
    property string marker: ""
    property bool lit: false
    property bool round: false
    property int nameSize: 34
    Accessible.name: "Bet " + name
    Accessible.role: Accessible.Button
    onClicked: Shell.click()
    scale: down ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 90 } }

    background: Rectangle {
        radius: control.round ? width / 2 : 20
        border.width: control.lit ? 6 : 2
        border.color: control.lit ? Theme.goldLight : Qt.lighter(control.tones[0], 1.4)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: control.tones[0] }
            GradientStop { position: 0.5; color: control.tones[0] }
            GradientStop { position: 0.5001; color: control.tones[control.tones.length - 1] }
            GradientStop { position: 1; color: control.tones[control.tones.length - 1] }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -8
        radius: control.round ? width / 2 : 26
        visible: control.lit
        color: "transparent"
        border.width: 5
        border.color: Theme.goldLight
        SequentialAnimation on opacity {
            running: control.lit
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.2; duration: 250 }
            NumberAnimation { from: 0.2; to: 1; duration: 250 }
        }
    }
    contentItem: Text {
        text: control.name
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: control.nameSize
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        style: Text.Raised
        styleColor: "#55000000"
    }
    Rectangle {
        visible: control.marker !== ""
        anchors.horizontalCenter: parent.right
        anchors.horizontalCenterOffset: -12
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 8
        width: Math.max(40, stake.implicitWidth + 18)
        height: 32
        radius: 16
        color: Theme.goldLight
        border.color: Theme.gold
        border.width: 2
        Text {
            id: stake
            anchors.centerIn: parent
            text: control.marker
            color: Theme.ink
            font.family: Theme.bodyFont
            font.pixelSize: 17
            font.weight: Font.Bold
        }
    }
}
