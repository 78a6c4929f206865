import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Variants

// A tournament's info: its date, fee, prize and seats, then its rounds or
// its prize table.
PopupPanel {
    id: root
    required property TournamnetHandler manager
    title: qsTr("Tournament Info")
    shown: manager.infoShown
    panelWidth: 1000
    panelHeight: 620
    onClosed: manager.infoShown = false

    Row {
        x: 36
        y: 18
        spacing: 14
        Repeater {
            model: [[qsTr("Start date"), root.manager.startDate], [qsTr("Entry fee"), root.manager.registrationFee],
                [qsTr("Prize pool"), root.manager.winAmount], [qsTr("Max players"), root.manager.maximumPlayer]]
            Rectangle {
                required property var modelData
                width: 220
                height: 76
                radius: 16
                color: Theme.raised
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData[0]
                        color: Theme.muted
                        font.family: Theme.bodyFont
                        font.pixelSize: 16
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData[1]
                        textFormat: Text.PlainText
                        color: Theme.goldLight
                        font.family: Theme.bodyFont
                        font.pixelSize: 22
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
    TabStrip {
        x: 36
        y: 112
        tabWidth: 180
        tabs: [{ name: "rounds", label: qsTr("Rounds") }, { name: "prizes", label: qsTr("Prizes") }]
        current: root.manager.roundMode ? "rounds" : "prizes"
        onPicked: (name) => name === "rounds" ? root.manager.ToggleRoundSelection() : root.manager.TogglePrizeSelection()
    }
    ListView {
        x: 36
        y: 200
        width: 928
        height: 300
        clip: true
        spacing: 8
        visible: root.manager.roundMode
        model: root.manager.roundRows
        delegate: Rectangle {
            required property var modelData
            width: 928
            height: 56
            radius: 14
            color: Theme.raised
            Text {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.title
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.time
                textFormat: Text.PlainText
                color: Theme.goldLight
                font.family: Theme.bodyFont
                font.pixelSize: 20
            }
        }
    }
    ListView {
        x: 36
        y: 200
        width: 928
        height: 300
        clip: true
        spacing: 8
        visible: !root.manager.roundMode
        model: root.manager.prizeRows
        delegate: Rectangle {
            required property var modelData
            width: 928
            height: 56
            radius: 14
            color: Theme.raised
            Text {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.place
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            // The server colours the prize dark: it sits on a gold chip.
            Rectangle {
                x: 420
                anchors.verticalCenter: parent.verticalCenter
                width: price.implicitWidth + 32
                height: 38
                radius: 19
                color: Theme.goldLight
                Text {
                    id: price
                    anchors.centerIn: parent
                    text: modelData.price
                    textFormat: Text.RichText
                    color: Theme.ink
                    font.family: Theme.bodyFont
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.players
                textFormat: Text.PlainText
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: 18
            }
        }
    }
}
