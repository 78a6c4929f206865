import QtQuick
import Cardroom.Ui

// Who sits there: the player's picture and name.
PopupPanel {
    id: info
    property var player: ({})
    panelWidth: 520
    panelHeight: 420
    title: player.own ? "You" : "Player"
    onPlayerChanged: shown = !!player.shown

    Column {
        anchors.centerIn: parent
        spacing: 20
        Avatar {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 150
            source: "image://pictures/avatar/" + encodeURIComponent(info.player.avatar || "")
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: info.player.name || ""
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.bold: true
        }
    }
}
