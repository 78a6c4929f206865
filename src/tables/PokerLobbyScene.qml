import QtQuick
import Cardroom.Ui
import Cardroom.Tables

// The poker lobby: the rooms, each with its picture, city and starting bet.
Item {
    id: root
    required property PokerTableListing manager

    Backdrop { anchors.fill: parent }

    Row {
        x: 24
        y: 12
        spacing: 14
        IconButton { label: qsTr("Back"); iconName: "back"; onClicked: root.manager.OnLoadMainMenu() }
        Icon { name: "diamond"; width: 52; height: 52; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Poker")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }
    AppButton {
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 14
        text: qsTr("Refresh")
        variant: "primary"
        onClicked: root.manager.ClickPocker()
    }

    Rectangle {
        x: 24
        y: 104
        width: parent.width - 48
        height: parent.height - y - 20
        radius: 24
        color: Theme.surface
        border.color: "#5B48B0"
        border.width: 2
        PokerRooms { anchors.fill: parent; manager: root.manager }
    }
}
