import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Betting.Prediction

// The two history tabs: the player's bets (a tap opens the details) and the
// room's results.
Rectangle {
    id: root
    required property ColourHistory history
    readonly property var rows: history.gameHistoryOpen ? history.gameHistory : history.myHistory
    // A lost bet's words in a red light enough to read on the dark rows.
    readonly property color lostTone: "#FF7A8E"
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2

    TabStrip {
        id: tabs
        x: 16
        y: 10
        tabWidth: (root.width - 42) / 2
        tabs: [{ name: "game", label: qsTr("Game History"), icon: "history" },
               { name: "mine", label: qsTr("My History"), icon: "stats" }]
        current: root.history.gameHistoryOpen ? "game" : "mine"
        onPicked: (name) => name === "game" ? root.history.clickedgamehistory() : root.history.clickedmyhistory()
    }
    Text {
        anchors.centerIn: list
        visible: root.rows.length === 0
        text: qsTr("No rounds yet")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
    }
    ListView {
        id: list
        x: 16
        y: tabs.y + tabs.height + 10
        width: root.width - 32
        height: root.height - y - 12
        clip: true
        spacing: 6
        model: root.rows
        delegate: AbstractButton {
            id: row
            required property var modelData
            required property int index
            readonly property bool mine: !root.history.gameHistoryOpen
            width: list.width
            height: 56
            enabled: mine
            Accessible.name: mine ? "Bet " + modelData.period + " row " + index : "Round " + modelData.period
            onClicked: { Shell.click(); root.history.ShowDetails(modelData.betId, modelData.period) }
            background: Rectangle { radius: 14; color: row.index % 2 ? "transparent" : Theme.raised }
            contentItem: Item {
                Text {
                    x: 14
                    width: 200
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.period
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                }
                Text {
                    x: 200
                    width: 100
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.mine ? row.modelData.label : row.modelData.winning
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.titleFont
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                    // The title face sits high in its line; this puts it on the row's middle.
                    anchors.verticalCenterOffset: 3
                }
                ColourDot {
                    x: 300
                    anchors.verticalCenter: parent.verticalCenter
                    tones: row.modelData.dots
                }
                Text {
                    x: 350
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.size
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                }
                Column {
                    visible: row.mine
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        anchors.right: parent.right
                        text: row.modelData.outcome ?? ""
                        color: row.modelData.won ? Theme.green : root.lostTone
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textSmall
                        font.weight: Font.Bold
                    }
                    Text {
                        anchors.right: parent.right
                        text: row.modelData.amount ?? ""
                        textFormat: Text.PlainText
                        color: row.modelData.won ? Theme.green : root.lostTone
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textBody
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
