import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Variants

// "Join_Table(Deal)": choose the boot value, then the number of players; the
// table opens a moment after the second choice.
Item {
    id: root
    required property DealRoundManager manager

    Backdrop { anchors.fill: parent }

    Row {
        x: 24
        y: 12
        spacing: 14
        IconButton {
            label: qsTr("Back")
            iconName: "back"
            onClicked: { Shell.click(); root.manager.LoadHomeScene() }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Deal Rummy")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }

    DealLobbyBoard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        manager: root.manager
    }
}
