import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Betting.Prediction

// Everyone's bets and the player's own, each tab with its count.
Rectangle {
    id: panel
    required property Aviator_Socket manager
    property bool mine: false
    readonly property var rows: mine ? manager.myBets : manager.allBets
    readonly property var tones: [Theme.blue, Theme.green, Theme.red, Theme.violet, Theme.gold]
    // A wider panel gives the names the room.
    readonly property real nameWidth: Math.max(132, width - 198)
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2

    TabStrip {
        x: 12
        y: 10
        tabWidth: 147
        spacing: 12
        tabs: [{ name: "all", label: qsTr("All Bets") }, { name: "mine", label: qsTr("My Bets") }]
        current: panel.mine ? "mine" : "all"
        onPicked: (name) => {
            panel.mine = name === "mine"
            if (panel.mine)
                panel.manager.mybetbutton()
            else
                panel.manager.allbetbutton()
        }
    }
    Text {
        x: 20
        y: 94
        text: qsTr("Bets: %1").arg(panel.mine ? panel.manager.myCount : panel.manager.allCount)
        color: Theme.goldText
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
        font.weight: Font.Bold
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        x: 20
        y: 130
        Repeater {
            model: [[qsTr("Player"), panel.nameWidth - 2], [qsTr("Bet"), 90], [qsTr("Won"), 80]]
            Text {
                required property var modelData
                width: modelData[1]
                text: modelData[0]
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textSmall
            }
        }
    }
    ListView {
        id: list
        x: 10
        y: 158
        width: parent.width - 20
        height: parent.height - y - 10
        clip: true
        spacing: 6
        model: panel.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            readonly property bool won: Number(modelData.won) > 0
            width: list.width
            height: 48
            radius: 12
            color: won ? "#1F3A2E" : "#221A4A"
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.name + " " + modelData.stake + " " + modelData.won
            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                Row {
                    width: panel.nameWidth
                    spacing: 6
                    Avatar {
                        visible: !panel.mine
                        size: 34
                        source: row.modelData.avatar || ""
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        width: panel.nameWidth - (panel.mine ? 6 : 46)
                        elide: Text.ElideRight
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textSmall
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Row {
                    width: 92
                    spacing: 5
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle {
                        visible: !panel.mine
                        width: 14
                        height: 14
                        radius: 7
                        color: panel.tones[row.modelData.tone || 0]
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: row.modelData.stake
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textSmall
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Text {
                    text: row.modelData.won
                    textFormat: Text.PlainText
                    color: row.won ? "#7CF0B5" : Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: list.count === 0
            text: qsTr("No bets yet")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
    }
}
