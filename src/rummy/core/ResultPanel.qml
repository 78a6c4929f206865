import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Core

// The end of a game: each player's result, points, winnings and final
// groups, the wild card, and the countdown to the next game.
Item {
    id: panel
    required property CachetaConnection manager
    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Result")

    // The shade reaches past the table's own area, so that a wider or taller
    // window is dimmed to its edges as well.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width + 800
        height: parent.height + 800
        color: "#B3000000"
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 1080
        height: Math.min(680, (panel.manager.finalShown ? 300 : 230) + panel.manager.resultRows.length * 74)
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2

        Text {
            x: 32
            y: 22
            text: qsTr("Result")
            color: Theme.goldLight
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 32
            y: 16
            spacing: 12
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Wild card")
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: 18
            }
            PlayingCard { width: 40; height: 56; code: panel.manager.resultJoker }
        }
        Row {
            x: 32
            y: 84
            spacing: 0
            Repeater {
                model: [[qsTr("Player"), 170], [qsTr("Result"), 120], [qsTr("Cards"), 560], [qsTr("Points"), 90], [qsTr("Won"), 100]]
                Text {
                    required property var modelData
                    width: modelData[1]
                    text: modelData[0]
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }
        }
        Column {
            x: 32
            y: 112
            spacing: 8
            Repeater {
                model: panel.manager.resultRows
                ResultRow { }
            }
        }
        // A tournament's next round, named by its server.
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 26
            visible: text !== ""
            text: panel.manager.roundText !== "" ? qsTr("Next round: %1").arg(panel.manager.roundText) : ""
            textFormat: Text.PlainText
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: 18
        }
        // The series' end: the final text and the way out.
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: 200
            text: qsTr("Leave")
            variant: "danger"
            visible: panel.manager.finalShown
            onClicked: panel.manager.leave()
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: panel.manager.finalShown ? 112 : 22
            text: panel.manager.countdownText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.goldLight
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
    }
}
