import QtQuick
import Cardroom.Ui

// One player's line on the result panel.
Rectangle {
    id: row
    required property var modelData
    readonly property bool winner: modelData.result === "Winner"
    width: 1016
    height: 66
    radius: 12
    color: winner ? "#3316A56B" : Theme.raised
    border.color: winner ? Theme.green : "transparent"
    Accessible.role: Accessible.StaticText
    Accessible.name: modelData.name + " " + modelData.result

    Text {
        x: 14
        width: 150
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.modelData.name
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    Text {
        x: 170
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.result
        color: row.winner ? "#7CF0B5" : row.modelData.result === "Dropped" ? Theme.muted : "#FF7A8E"
        font.family: Theme.bodyFont
        font.pixelSize: 18
        font.weight: Font.Bold
    }
    Row {
        x: 290
        anchors.verticalCenter: parent.verticalCenter
        spacing: -12
        Repeater {
            model: row.modelData.cells
            Item {
                required property var modelData
                width: modelData.gap ? 24 : 40
                height: 56
                PlayingCard {
                    anchors.fill: parent
                    visible: !parent.modelData.gap
                    code: parent.modelData.code || ""
                    faceUp: parent.modelData.back !== true
                }
                Icon {
                    name: "crown"
                    visible: parent.modelData.wild === true
                    x: 2
                    y: parent.height - 16
                    width: 14
                    height: 14
                }
            }
        }
    }
    Text {
        x: 850
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.score
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: 18
    }
    Text {
        x: 940
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData.win
        textFormat: Text.PlainText
        color: String(row.modelData.win).startsWith("-") ? "#FF7A8E" : Theme.goldLight
        font.family: Theme.bodyFont
        font.pixelSize: 18
        font.weight: Font.Bold
    }
}
