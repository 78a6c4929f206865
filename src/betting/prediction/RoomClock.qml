import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Prediction

// The period being played, the room's clock and the last five results.
Rectangle {
    id: root
    required property CPV_Socket_Manager game
    property var stripTones: []
    radius: Theme.radius
    border.color: Theme.line
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.raised }
        GradientStop { position: 1; color: Theme.surface }
    }

    Column {
        x: 22
        y: 16
        spacing: 4
        Text {
            text: qsTr("Period") + (root.game.gametimetext ? "  ·  " + root.game.gametimetext : "")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
        Text {
            text: root.game.period || "—"
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 40
            font.weight: Font.Bold
            Accessible.name: "Period " + root.game.period
        }
        Row {
            spacing: 8
            Repeater {
                model: root.game.history.lastFive
                Rectangle {
                    required property var modelData
                    width: 36
                    height: 36
                    radius: 18
                    color: "transparent"
                    ColourDot {
                        anchors.fill: parent
                        tones: root.stripTones[parent.modelData.picture]
                    }
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData.winning
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.titleFont
                        font.pixelSize: 20
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            anchors.right: parent.right
            text: qsTr("Count Down")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
        Text {
            anchors.right: parent.right
            text: root.game.timertext || "00:00"
            color: Theme.goldText
            font.family: Theme.titleFont
            font.pixelSize: 64
            font.weight: Font.Bold
            Accessible.name: "Time " + text
        }
    }
}
