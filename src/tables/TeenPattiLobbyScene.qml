import QtQuick
import Cardroom.Ui
import Cardroom.Tables

// "TeenPatti_JoinTable": one row per boot value, and the private and custom
// tables beside them.
Item {
    id: root
    required property TeenPattiGetTable manager

    Backdrop { anchors.fill: parent }

    Row {
        x: 24
        y: 12
        spacing: 14
        IconButton { label: qsTr("Back"); iconName: "back"; onClicked: root.manager.OnLoadMainMenu() }
        Icon { name: "crown"; width: 52; height: 52; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Teen Patti")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 14
        spacing: 12
        AppButton { text: qsTr("Private Table"); iconName: "key"; variant: "outline"; onClicked: root.manager.openPanel("PrivateTable") }
        AppButton { text: qsTr("Custom Boot"); iconName: "gem"; variant: "outline"; onClicked: root.manager.openPanel("CustomBoot") }
        AppButton { text: qsTr("Refresh"); variant: "primary"; onClicked: root.manager.OnTeenPattiClick() }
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

        TeenPattiTables { anchors.fill: parent; manager: root.manager }
    }
}
