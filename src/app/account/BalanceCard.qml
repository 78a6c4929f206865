import QtQuick
import Cardroom.Ui

// One of the four balances, shown as the server sent it.
Rectangle {
    id: root
    required property string label
    property string amount
    property bool main: false
    radius: 20
    color: main ? "#3B2C7A" : Theme.raised
    border.color: main ? Theme.goldLight : Theme.line
    border.width: 2
    Accessible.name: label + " " + amount
    Accessible.role: Accessible.StaticText

    Column {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Text {
            text: root.label
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }
        Row {
            spacing: 10
            Icon { name: "coin"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: root.amount !== "" ? root.amount : "-"
                textFormat: Text.PlainText
                color: Theme.goldText
                font.family: Theme.bodyFont
                font.pixelSize: root.main ? 30 : Theme.textLarge
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
