import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// One game tile: a coloured card with the game's picture and name.
AbstractButton {
    id: tile
    required property var modelData
    required property int index
    signal chosen(int row)

    width: 196
    height: 242
    Accessible.name: modelData.title
    Accessible.role: Accessible.Button
    onClicked: { Shell.click(); chosen(index) }
    scale: down ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 22
        border.width: 2
        border.color: Qt.lighter(tile.modelData.top, 1.3)
        gradient: Gradient {
            GradientStop { position: 0; color: tile.modelData.top }
            GradientStop { position: 1; color: tile.modelData.bottom }
        }
        // A soft light behind the picture.
        Rectangle {
            width: 150
            height: 150
            radius: 75
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            color: "white"
            opacity: 0.13
        }
        CardFan {
            visible: tile.modelData.icon === "cards"
            width: 150
            height: 130
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
        }
        Icon {
            id: art
            visible: tile.modelData.icon !== "cards"
            name: tile.modelData.icon
            width: 118
            height: 118
            anchors.horizontalCenter: parent.horizontalCenter
            Component.onCompleted: y = 40
            SequentialAnimation on y {
                loops: Animation.Infinite
                running: tile.visible
                NumberAnimation { to: 32; duration: 1600 + tile.index * 90; easing.type: Easing.InOutSine }
                NumberAnimation { to: 40; duration: 1600 + tile.index * 90; easing.type: Easing.InOutSine }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            text: tile.modelData.title
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            font.family: Theme.titleFont
            font.pixelSize: 24
            font.weight: Font.Bold
            color: "white"
            style: Text.Raised
            styleColor: "#40000000"
        }
    }
}
