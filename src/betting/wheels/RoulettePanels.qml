import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Wheels

// Roulette's panels over the table: the WIN of the table's own payout, the
// exit question and the last winning numbers. A panel takes every tap.
Item {
    id: panels
    required property RouletteManager game
    readonly property var reds: [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]
    anchors.fill: parent
    z: 40

    Rectangle {
        // Above the result toast, which would otherwise lie under it.
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 420
        height: 120
        radius: 28
        visible: panels.game.winShown && !panels.game.exitShown && !panels.game.historyShown
        color: "#EE1B1340"
        border.color: Theme.goldLight
        border.width: 4
        Accessible.role: Accessible.AlertMessage
        Accessible.name: panels.game.winText
        Text {
            anchors.centerIn: parent
            text: panels.game.winText
            color: Theme.goldLight
            font.family: Theme.titleFont
            font.pixelSize: 48
            font.weight: Font.Black
        }
    }

    component Cover: Shade {
        color: "#E60C0920"
    }
    Cover {
        visible: panels.game.exitShown
        Column {
            anchors.centerIn: parent
            spacing: 24
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Leave the table?")
                color: Theme.text
                font.family: Theme.titleFont
                font.pixelSize: 34
                font.weight: Font.Bold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                AppButton { text: qsTr("Back to game"); variant: "primary"; onClicked: panels.game.backtogame() }
                AppButton { text: qsTr("Exit"); variant: "danger"; onClicked: panels.game.Disconnect() }
            }
        }
    }
    Cover {
        visible: panels.game.historyShown
        Column {
            anchors.centerIn: parent
            spacing: 20
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Winning numbers")
                color: Theme.text
                font.family: Theme.titleFont
                font.pixelSize: 30
                font.weight: Font.Bold
            }
            Flow {
                width: 640
                spacing: 8
                Repeater {
                    model: panels.game.lastwinning
                    Rectangle {
                        required property string modelData
                        readonly property int n: Number(modelData)
                        width: 48
                        height: 48
                        radius: 24
                        color: modelData === "0" ? Theme.green : panels.reds.indexOf(n) >= 0 ? Theme.red : "#1B1B2A"
                        border.color: "#88FFFFFF"
                        Text {
                            anchors.centerIn: parent
                            text: parent.modelData
                            textFormat: Text.PlainText
                            color: "white"
                            font.family: Theme.bodyFont
                            font.pixelSize: 18
                            font.weight: Font.Bold
                        }
                    }
                }
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Close")
                onClicked: panels.game.closeHistory()
            }
        }
    }
}
