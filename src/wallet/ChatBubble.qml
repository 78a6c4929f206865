import QtQuick
import Cardroom.Ui

// One message: the player's on the right in violet, the agent's on the left.
Item {
    id: root
    property bool own: false
    property string who: ""
    property string body: ""
    height: bubble.height
    Accessible.role: Accessible.StaticText
    Accessible.name: who + ": " + body

    Rectangle {
        id: bubble
        anchors.right: root.own ? parent.right : undefined
        anchors.left: root.own ? undefined : parent.left
        width: Math.min(root.width * 0.75, Math.max(sender.implicitWidth, bodyText.implicitWidth) + 36)
        height: column.implicitHeight + 22
        radius: 18
        color: root.own ? "#5B3BC4" : Theme.raised
        border.color: root.own ? Theme.violet : Theme.line
        Column {
            id: column
            x: 18
            y: 10
            width: parent.width - 36
            spacing: 2
            Text {
                id: sender
                text: root.who
                textFormat: Text.PlainText
                color: root.own ? "#E2D8FF" : Theme.goldText
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
            Text {
                id: bodyText
                width: parent.width
                text: root.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
            }
        }
    }
}
