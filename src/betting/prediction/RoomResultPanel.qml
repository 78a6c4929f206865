import QtQuick
import Cardroom.Ui

// The win or loss panel of a round: the number, its colour and size, the
// period, and what was won; it closes by itself.
PopupPanel {
    id: root
    property var result: ({})
    readonly property bool won: result.kind === "win"
    title: won ? qsTr("You Won") : qsTr("You Lost")
    shown: result.kind !== undefined
    closable: false
    panelWidth: 600
    panelHeight: 560

    Column {
        anchors.centerIn: parent
        spacing: 16
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            radius: 75
            color: root.result.colour === "Green" ? Theme.green : Theme.red
            border.color: Theme.goldLight
            border.width: 4
            Text {
                anchors.centerIn: parent
                text: root.result.number ?? ""
                color: Theme.text
                font.family: Theme.titleFont
                font.pixelSize: 80
                font.weight: Font.Bold
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: (root.result.colour ?? "") + "  ·  " + (root.result.size ?? "")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.won
            text: "+ " + (root.result.amount ?? "")
            color: Theme.goldText
            font.family: Theme.titleFont
            font.pixelSize: 44
            font.weight: Font.Bold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.result.period ?? ""
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.result.autoclose ?? ""
            Accessible.name: text
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
        }
    }
}
