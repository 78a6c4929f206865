import QtQuick
import Cardroom.Ui

// The poker rooms side by side: picture, city, starting bet and join.
Item {
    id: rooms
    required property var manager

    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: 20
        orientation: ListView.Horizontal
        spacing: 20
        clip: true
        model: rooms.manager.rooms
        delegate: Rectangle {
            required property var modelData
            required property int index
            width: 270
            height: list.height
            radius: 20
            color: "#2A1F5C"
            border.color: Theme.goldLight
            border.width: 2
            Rectangle {
                x: 12
                y: 12
                width: parent.width - 24
                height: parent.height * 0.55
                radius: 14
                clip: true
                color: Theme.felt
                Image { anchors.fill: parent; source: Shell.picture(modelData.picture, Shell.pictureRevision); fillMode: Image.PreserveAspectCrop; asynchronous: true }
            }
            Column {
                x: 16
                y: parent.height * 0.55 + 24
                width: parent.width - 32
                spacing: 6
                Text { width: parent.width; text: modelData.city; textFormat: Text.PlainText; elide: Text.ElideRight; color: Theme.text; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
                Text { width: parent.width; text: modelData.bet; textFormat: Text.PlainText; elide: Text.ElideRight; color: Theme.goldText; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody }
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: parent.width - 32
                text: qsTr("Join")
                variant: "gold"
                Accessible.name: qsTr("Join room %1").arg(modelData.city)
                onClicked: rooms.manager.Pokerscene(index)
            }
        }
    }
    Text {
        visible: rooms.manager.rooms.length === 0
        anchors.centerIn: parent
        text: rooms.manager.busy ? qsTr("Finding rooms…") : qsTr("No rooms right now")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textLarge
    }
}
