import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Lobby

// The operator's notifications, newest as the server orders them.
PopupPanel {
    id: root
    required property Notification manager
    required property var panels
    title: qsTr("Notifications")
    shown: true
    onFinished: panels.close()

    ListView {
        id: list
        x: 40
        y: 24
        width: parent.width - 80
        height: parent.height - 44
        clip: true
        spacing: 12
        model: root.manager.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            width: list.width
            height: Math.max(92, message.implicitHeight + 36)
            radius: 18
            color: Theme.raised
            border.color: Theme.line
            border.width: 1
            Accessible.name: qsTr("Notification %1: %2").arg(modelData.number).arg(modelData.msg)
            Rectangle {
                id: badge
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 52
                radius: 26
                color: "#3B2C7A"
                Text {
                    anchors.centerIn: parent
                    text: row.modelData.number
                    color: Theme.goldText
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    font.weight: Font.Bold
                }
            }
            Text {
                id: message
                anchors.left: badge.right
                anchors.leftMargin: 18
                anchors.right: date.left
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.msg
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
            }
            Text {
                id: date
                anchors.right: parent.right
                anchors.rightMargin: 22
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                horizontalAlignment: Text.AlignRight
                text: row.modelData.date
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textSmall
            }
        }
    }

    Column {
        visible: root.manager.NOdata
        anchors.centerIn: parent
        spacing: 14
        Icon { name: "bellemoji"; width: 96; height: 96; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            text: qsTr("No notifications yet")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
