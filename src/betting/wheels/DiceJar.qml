import QtQuick
import Cardroom.Ui

// The jar of Seven Up Down over its two dice: it shakes closed, then lifts
// off to show the dice of the total.
Item {
    id: jar
    property string state_: "rest"
    property var dice: []
    width: 200
    height: 170
    Accessible.role: Accessible.Graphic
    Accessible.name: state_ === "lifted" && dice.length === 2
                     ? qsTr("Dice show %1 and %2").arg(dice[0]).arg(dice[1]) : qsTr("Dice jar")

    // The plate.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 190
        height: 56
        radius: 28
        border.color: "#E0B04A"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#6A3A16" }
            GradientStop { position: 1; color: "#3A1E0A" }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 14
        visible: jar.state_ === "lifted"
        Repeater {
            model: jar.dice
            Die {
                required property int modelData
                required property int index
                value: modelData
                width: 62
                height: 62
                rotation: index === 0 ? -8 : 11
            }
        }
    }
    // The cup.
    Item {
        id: cup
        width: 150
        height: 132
        anchors.horizontalCenter: parent.horizontalCenter
        y: jar.state_ === "lifted" ? -70 : 8
        opacity: jar.state_ === "lifted" ? 0.0 : 1
        Behavior on y { NumberAnimation { duration: 450; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: 450 } }
        transformOrigin: Item.Bottom
        SequentialAnimation on rotation {
            running: jar.state_ === "shaking"
            loops: Animation.Infinite
            NumberAnimation { to: -9; duration: 90 }
            NumberAnimation { to: 9; duration: 180 }
            NumberAnimation { to: 0; duration: 90 }
        }
        Rectangle {
            anchors.fill: parent
            radius: 36
            border.color: "#F5D27A"
            border.width: 4
            gradient: Gradient {
                GradientStop { position: 0; color: "#F0B23A" }
                GradientStop { position: 0.6; color: "#C2701A" }
                GradientStop { position: 1; color: "#8A4A0C" }
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -14
            width: 44
            height: 30
            radius: 15
            color: "#E89A1C"
            border.color: "#F5D27A"
            border.width: 3
        }
        Text {
            anchors.centerIn: parent
            text: "7"
            color: "#FFF3D0"
            font.family: Theme.titleFont
            font.pixelSize: 58
            font.weight: Font.Black
        }
    }
}
