import QtQuick
import Cardroom.Ui

// One operator table: its number, entry and who is online, and the play button.
Rectangle {
    id: root
    property var table: ({})
    signal play()
    height: 112
    radius: 22
    color: Theme.surface
    border.color: Theme.line
    border.width: 2

    Rectangle {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        radius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFB347" }
            GradientStop { position: 1; color: "#B8620F" }
        }
        Icon { anchors.centerIn: parent; width: 56; height: 56; name: "dice" }
    }
    Column {
        x: 116
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            text: qsTr("Table %1").arg(root.table.id)
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 28
            font.weight: Font.Bold
        }
        Row {
            spacing: 18
            Row {
                spacing: 6
                Icon { name: "coin"; width: 26; height: 26 }
                Text {
                    text: qsTr("Entry %1").arg(root.table.boot)
                    textFormat: Text.PlainText
                    color: Theme.goldText
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    font.weight: Font.Bold
                }
            }
            Row {
                spacing: 6
                TintedIcon { name: "people"; width: 26; height: 26; color: Theme.muted }
                Text {
                    text: qsTr("%1 online").arg(root.table.members)
                    textFormat: Text.PlainText
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                }
            }
        }
    }
    AppButton {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 150
        variant: "gold"
        text: qsTr("Play")
        Accessible.name: qsTr("Play table %1").arg(root.table.boot)
        onClicked: root.play()
    }
}
