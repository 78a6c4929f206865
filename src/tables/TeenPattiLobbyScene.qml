import QtQuick
import Cardroom.Ui
import Cardroom.Lobby
import Cardroom.Tables

// "TeenPatti_JoinTable": one row per boot value, and the private and custom
// tables beside them.
Item {
    id: root
    required property TeenPattiGetTable manager

    readonly property var columns: [{ title: qsTr("Boot Value"), money: true }, { title: qsTr("Minimum"), money: true },
        { title: qsTr("Pot Limit"), money: true }, { title: qsTr("Online") }]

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

        TableRow {
            x: 20
            y: 12
            width: parent.width - 40
            header: true
            cells: root.columns.map(c => c.title)
            columns: root.columns
        }

        ListView {
            id: list
            x: 20
            y: 60
            width: parent.width - 40
            height: parent.height - y - 14
            clip: true
            spacing: 10
            model: root.manager.rows
            delegate: TableRow {
                required property var modelData
                required property int index
                width: list.width
                cells: modelData
                columns: root.columns
                onJoined: root.manager.rummyscene(index)
                joinName: qsTr("Join table %1").arg(index + 1)
            }
        }

        Text {
            visible: root.manager.rows.length === 0
            anchors.centerIn: parent
            text: root.manager.busy ? qsTr("Finding tables…") : qsTr("No tables right now")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
        }
    }
}
