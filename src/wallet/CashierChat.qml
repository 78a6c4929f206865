import QtQuick
import Cardroom.Ui
import Cardroom.Wallet

// The chat with the chosen agent: their payment details beside the
// conversation, newest message always in sight.
Rectangle {
    id: root
    required property AddCash_Torvane manager
    readonly property AgentChat chat: manager.chat
    anchors.bottomMargin: 2
    color: Theme.surface
    radius: 28
    MouseArea { anchors.fill: parent }

    Column {
        id: side
        x: 30
        y: 20
        width: 330
        spacing: 14
        Text {
            width: parent.width
            text: root.chat.agentname
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
            Accessible.name: qsTr("Agent %1").arg(text)
        }
        Rectangle {
            width: parent.width
            height: details.implicitHeight + 56
            radius: 18
            color: "#120C2C"
            border.color: Theme.line
            Column {
                x: 18
                y: 14
                width: parent.width - 36
                spacing: 6
                Text {
                    text: root.manager.request ? qsTr("Pay to") : qsTr("Paid out from")
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                }
                Text {
                    id: details
                    width: parent.width
                    text: root.chat.agentAccDetails
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.goldText
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.DemiBold
                }
            }
        }
        AppButton {
            width: parent.width
            text: root.manager.request ? qsTr("Deposit") : qsTr("Withdraw")
            Accessible.name: root.manager.request ? qsTr("Request deposit") : qsTr("Request withdrawal")
            variant: root.manager.request ? "gold" : "green"
            iconName: root.manager.request ? "cardline" : "bankicon"
            onClicked: root.manager.showrequestpanel()
        }
        AppButton {
            width: parent.width
            text: qsTr("End chat")
            variant: "outline"
            onClicked: root.chat.cancelconversationAPI()
        }
    }

    Rectangle {
        id: board
        x: side.x + side.width + 24
        y: 20
        width: parent.width - x - 30
        height: parent.height - 20 - 96
        radius: 20
        color: "#120C2C"
        border.color: Theme.line
        ListView {
            id: messages
            anchors.fill: parent
            anchors.margins: 14
            clip: true
            spacing: 10
            model: root.chat.rows
            boundsBehavior: Flickable.StopAtBounds
            onCountChanged: messages.positionViewAtEnd()
            add: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 220 }
                NumberAnimation { property: "scale"; from: 0.85; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
            delegate: ChatBubble {
                required property bool mine
                required property string sender
                required property string message
                width: messages.width
                own: mine
                who: sender
                body: message
            }
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 60
            visible: !root.chat.started
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Say hello to start the conversation")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
    }
    Row {
        x: board.x
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 14
        AppTextField {
            width: board.width - 14 - 72
            label: qsTr("Message")
            placeholderText: qsTr("Write to the agent")
            text: root.chat.messagetext
            onTextEdited: root.chat.messagetext = text
            onAccepted: root.chat.SendMessage()
        }
        IconButton {
            size: 72
            label: qsTr("Send")
            iconName: "send"
            active: true
            onClicked: root.chat.SendMessage()
        }
    }
}
