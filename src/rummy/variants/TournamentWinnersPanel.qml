import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Variants

// The winners of a finished tournament: place, name and prize.
PopupPanel {
    id: root
    required property TournamnetHandler manager
    title: qsTr("Winners")
    shown: manager.winnersShown
    panelWidth: 820
    panelHeight: 560
    onClosed: manager.winnersShown = false

    ListView {
        x: 36
        y: 24
        width: 748
        height: 400
        clip: true
        spacing: 10
        model: root.manager.winnerRows
        delegate: Rectangle {
            required property var modelData
            required property int index
            width: 748
            height: 64
            radius: 16
            color: index === 0 ? "#3B2C7A" : Theme.raised
            border.color: index === 0 ? Theme.goldLight : "transparent"
            border.width: 2
            Rectangle {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: 22
                color: index === 0 ? Theme.goldLight : Theme.line
                Text {
                    anchors.centerIn: parent
                    text: modelData.position
                    color: index === 0 ? Theme.ink : Theme.text
                    font.family: Theme.titleFont
                    font.pixelSize: 22
                    font.weight: Font.Bold
                }
            }
            Text {
                x: 76
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.name
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: 21
                font.weight: Font.DemiBold
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 22
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Icon { width: 28; height: 28; name: "coin"; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: "₹ " + modelData.amount
                    color: Theme.goldLight
                    font.family: Theme.bodyFont
                    font.pixelSize: 22
                    font.weight: Font.Bold
                }
            }
        }
    }
}
