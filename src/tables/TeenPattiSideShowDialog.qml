import QtQuick
import Cardroom.Ui
import Cardroom.Tables

// A side show asked of the player: answered here, never just closed.
PopupPanel {
    id: dialog
    required property TeenPattiSocketManager manager
    visible: dialog.manager.sideShowAsked
    shown: dialog.manager.sideShowAsked
    closable: false
    panelWidth: 560
    panelHeight: 330
    title: qsTr("Side Show")
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 26
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("%1 asks you for a side show.").arg(dialog.manager.sideShowFrom)
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            AppButton { text: qsTr("Accept"); variant: "green"; onClicked: dialog.manager.slideshowyes() }
            AppButton { text: qsTr("Decline"); variant: "danger"; onClicked: dialog.manager.slideshowno() }
        }
    }
}
