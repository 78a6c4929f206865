import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Variants

// One tournament: its name and times on the left, fee, prize and players in
// the middle, the countdown, Info and the main button on the right.
Rectangle {
    id: card
    required property TurnamentList row
    width: 1200
    height: 150
    radius: Theme.radius
    color: Theme.surface
    border.color: row.buttonLook === "green" ? "#22C07F" : Theme.line
    border.width: 2
    Accessible.role: Accessible.Grouping
    Accessible.name: row.name

    Icon {
        x: 24
        y: 35
        width: 80
        height: 80
        name: "trophy"
    }
    Column {
        x: 124
        y: 20
        width: 390
        spacing: 6
        Text {
            width: parent.width
            text: card.row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 30
            font.weight: Font.Bold
        }
        Text {
            width: parent.width
            text: card.row.registrationDetail
            textFormat: Text.RichText
            elide: Text.ElideRight
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: 17
            Accessible.role: Accessible.StaticText
            Accessible.name: text.replace(/<[^>]*>/g, "")
        }
        Row {
            spacing: 8
            TintedIcon { width: 20; height: 20; name: "clock"; color: Theme.goldLight; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: card.row.startTime
                textFormat: Text.PlainText
                color: Theme.goldLight
                font.family: Theme.bodyFont
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
        }
    }
    Row {
        x: 530
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Repeater {
            model: [[qsTr("Entry fee"), card.row.fee], [qsTr("Prize pool"), card.row.prize], [qsTr("Players"), card.row.maxPlayer]]
            Rectangle {
                required property var modelData
                width: 120
                height: 84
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
                        font.pixelSize: Theme.textSmall
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData[1]
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: 21
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
    Column {
        x: 950
        y: 14
        width: 230
        spacing: 8
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.row.timeText
            color: Theme.goldLight
            font.family: Theme.bodyFont
            font.pixelSize: 18
            font.weight: Font.Bold
            opacity: text !== "" ? 1 : 0
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            AppButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                height: 64
                text: qsTr("Info")
                textSize: 18
                variant: "outline"
                Accessible.name: qsTr("Info %1").arg(card.row.name)
                onClicked: card.row.OpenInfoButton()
            }
            TournamentButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                look: card.row.buttonLook
                label: card.row.buttonText
                enabled: card.row.buttonEnabled
                Accessible.name: card.row.buttonText.replace(/<[^>]*>/g, "") + " " + card.row.name
                onClicked: card.row.pressMain()
            }
        }
    }
}
