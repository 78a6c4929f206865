import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Lobby

// Support tickets: the player's list, and the form for a new one.
PopupPanel {
    id: root
    required property GenerateTicket manager
    required property var panels
    title: manager.createticket ? qsTr("New Ticket") : qsTr("Support Tickets")
    shown: true
    onFinished: panels.close()

    // The list.
    Item {
        anchors.fill: parent
        visible: !root.manager.createticket

        Row {
            x: 40
            y: 18
            spacing: 12
            AppButton {
                text: qsTr("New Ticket")
                variant: "gold"
                iconName: "plus"
                onClicked: root.manager.createticket = true
            }
            AppButton {
                text: qsTr("Refresh")
                variant: "outline"
                onClicked: root.manager.Tickets()
            }
        }

        TicketRow {
            x: 40
            y: 110
            width: parent.width - 80
            header: true
            number: "#"
            description: qsTr("Description")
            status: qsTr("Status")
            category: qsTr("Category")
            date: qsTr("Date")
        }

        ListView {
            id: list
            x: 40
            y: 156
            width: parent.width - 80
            height: parent.height - y - 20
            clip: true
            spacing: 8
            model: root.manager.rows
            delegate: TicketRow {
                required property var modelData
                width: list.width
                number: modelData.number
                description: modelData.description
                status: modelData.status
                category: modelData.category
                date: modelData.date
            }
        }

        Column {
            visible: root.manager.loaded && root.manager.rows.length === 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            spacing: 12
            Icon { name: "ticketemoji"; width: 88; height: 88; anchors.horizontalCenter: parent.horizontalCenter }
            Text {
                text: qsTr("No tickets yet. Raise one if something went wrong.")
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
            }
        }
    }

    // A new ticket.
    Item {
        anchors.fill: parent
        visible: root.manager.createticket

        Text {
            x: 40
            y: 22
            text: qsTr("Category")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }
        Row {
            x: 40
            y: 50
            spacing: 14
            Repeater {
                model: [qsTr("Withdraw"), qsTr("Deposit"), qsTr("Others")]
                AppButton {
                    required property string modelData
                    text: modelData
                    width: 200
                    variant: root.manager.catagory === modelData ? "gold" : "outline"
                    Accessible.name: qsTr("Category %1").arg(modelData)
                    onClicked: root.manager.catagory = modelData
                }
            }
        }

        AppTextField {
            x: 40
            y: 150
            width: parent.width - 80
            placeholderText: qsTr("Description")
            text: root.manager.description
            onTextEdited: root.manager.description = text
            maximumLength: 500
        }

        Row {
            x: 40
            y: 250
            spacing: 20
            AppButton {
                text: root.manager.hasPicture ? qsTr("Change picture") : qsTr("Add picture")
                variant: "outline"
                iconName: "image"
                onClicked: root.manager.choosePicture()
            }
            Row {
                visible: root.manager.hasPicture
                spacing: 10
                anchors.verticalCenter: parent.verticalCenter
                TintedIcon { name: "check"; color: Theme.green; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTr("Picture attached")
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        AppButton {
            x: 40
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            text: qsTr("Back")
            variant: "outline"
            onClicked: root.manager.createticket = false
        }
        AppButton {
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            width: 260
            text: qsTr("Send")
            variant: "gold"
            enabled: !root.manager.sending
            onClicked: root.manager.GenerateoneTicket()
        }
    }
}
