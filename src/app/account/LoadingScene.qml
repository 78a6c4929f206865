import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The first screen of a run: the product's mark and a bar that fills in two seconds.
Item {
    id: root
    required property LoadingHome manager

    Backdrop { anchors.fill: parent }

    Repeater {
        model: [
            { icon: "spade", x: 180, y: 120, size: 90, turn: -14 },
            { icon: "heart", x: 1010, y: 100, size: 100, turn: 12 },
            { icon: "club", x: 240, y: 470, size: 80, turn: 18 },
            { icon: "diamond", x: 980, y: 460, size: 92, turn: -10 },
            { icon: "coin", x: 620, y: 70, size: 64, turn: 0 },
            { icon: "dice", x: 90, y: 300, size: 70, turn: 8 },
            { icon: "crown", x: 1120, y: 300, size: 74, turn: -6 }
        ]
        Icon {
            required property var modelData
            required property int index
            name: modelData.icon
            x: modelData.x
            y: modelData.y
            width: modelData.size
            height: modelData.size
            rotation: modelData.turn
            opacity: 0.55
            SequentialAnimation on y {
                loops: Animation.Infinite
                NumberAnimation { to: modelData.y - 16; duration: 1400 + index * 170; easing.type: Easing.InOutSine }
                NumberAnimation { to: modelData.y; duration: 1400 + index * 170; easing.type: Easing.InOutSine }
            }
        }
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        spacing: 18
        CardFan {
            width: 170
            height: 150
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            text: Shell.productName
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: Theme.titleFont
            font.pixelSize: 72
            font.weight: Font.Black
            color: Theme.goldLight
            style: Text.Raised
            styleColor: "#7A4A00"
        }
        Text {
            text: qsTr("Cards, tables and lucky rounds")
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            color: Theme.muted
        }
    }

    Rectangle {
        id: track
        width: 640
        height: 22
        radius: 11
        anchors.horizontalCenter: parent.horizontalCenter
        y: 560
        color: "#160F36"
        border.color: Theme.line
        border.width: 2
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("Loading")
        Rectangle {
            id: fill
            x: 3
            y: 3
            height: parent.height - 6
            width: 0
            radius: height / 2

            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.gold }
                GradientStop { position: 1; color: Theme.goldLight }
            }
            Component.onCompleted: fill.width = Qt.binding(() => track.width - 6)
            Behavior on width { NumberAnimation { duration: root.manager.duration } }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 600
        text: root.manager.waiting ? qsTr("Signing you in…") : qsTr("Loading…")
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textSmall
        color: Theme.muted
    }
}
