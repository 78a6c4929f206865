import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The menu's two small dialogs: the balance too small for an entry, and the
// rate prompt.
Item {
    id: root
    required property InitMenuScript menu
    anchors.fill: parent
    z: 200

    LudoWindow {
        shown: root.menu.lowBalanceShown
        panelHeight: 520
        title: qsTr("Not enough coins")
        onClosed: root.menu.closeLowBalance()
        Column {
            anchors.centerIn: parent
            spacing: 26
            Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; name: "moneybag" }
            Text {
                width: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Your balance does not cover this entry. Add cash and come back.")
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "gold"
                text: qsTr("OK")
                onClicked: root.menu.closeLowBalance()
            }
        }
    }
    LudoWindow {
        shown: root.menu.rateShown
        panelHeight: 520
        title: qsTr("Enjoying ludo?")
        onClosed: root.menu.closeRate()
        Column {
            anchors.centerIn: parent
            spacing: 26
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Repeater { model: 5; Icon { width: 70; height: 70; name: "star" } }
            }
            Text {
                width: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Rate us in the store; it takes a moment.")
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "gold"
                text: qsTr("Rate")
                onClicked: root.menu.QuitApp()
            }
        }
    }
}
