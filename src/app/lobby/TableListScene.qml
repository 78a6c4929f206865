import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Lobby

// The table lists: a family, for rummy a player count, and the tables to join.
Item {
    id: root
    required property APIManager manager
    implicitWidth: 1600 // the list takes a wider window

    readonly property var families: [
        { name: "Point_rummy", label: qsTr("Point Rummy"), icon: "cards", lobby: "Rummy" },
        { name: "Pool_rummy", label: qsTr("Pool Rummy"), icon: "cards", lobby: "Pool" },
        { name: "Deal_rummy", label: qsTr("Deal Rummy"), icon: "cards", lobby: "Deal" },
        { name: "Teen_patti", label: qsTr("Teen Patti"), icon: "crown", lobby: "Teenpatti" },
        { name: "Poker", label: qsTr("Poker"), icon: "diamond", lobby: "Poker" }
    ]
    readonly property bool listed: manager.panel === "Rummy" || manager.panel === "Pool" || manager.lobbyname === "Ludo"
    // Column heads, and which columns are money.
    readonly property var columns: manager.lobbyname === "Pool"
        ? [{ title: "#" }, { title: qsTr("Pool") }, { title: qsTr("Entry Fee"), money: true }, { title: qsTr("Online") }]
        : manager.lobbyname === "Ludo"
        ? [{ title: "#" }, { title: qsTr("Entry Fee"), money: true }, { title: qsTr("Online") }]
        : [{ title: qsTr("Point Value"), money: true }, { title: qsTr("Entry Fee"), money: true },
           { title: qsTr("Players") }, { title: qsTr("Online") }]

    Backdrop { anchors.fill: parent }

    Row {
        x: 24
        y: 12
        spacing: 14
        IconButton { label: qsTr("Back"); iconName: "back"; onClicked: root.manager.homescene() }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Choose a Table")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }

    TabStrip {
        x: 24
        y: 96
        tabWidth: 220
        tabs: root.families
        current: root.manager.tab
        onPicked: name => {
            for (const f of root.families)
                if (f.name === name)
                    root.manager.SetLobbyName(f.lobby)
        }
    }

    Row {
        visible: root.manager.playerBar
        x: 40
        y: 186
        spacing: 14
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Players")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
        }
        Repeater {
            model: ["2", "6"]
            AppButton {
                required property string modelData
                width: 170
                text: qsTr("%1 Players").arg(modelData)
                variant: root.manager.Playernumber === modelData ? "gold" : "outline"
                onClicked: root.manager.playerselectbutton(modelData)
            }
        }
    }

    Rectangle {
        id: board
        x: 24
        y: root.manager.playerBar ? 276 : 186
        width: parent.width - 48
        height: parent.height - y - 20
        radius: 24
        color: Theme.surface
        border.color: "#5B48B0"
        border.width: 2
        visible: root.listed || root.manager.panel !== ""

        TableRow {
            visible: root.listed
            x: 20
            y: 12
            width: parent.width - 40
            header: true
            cells: root.columns.map(c => c.title)
            columns: root.columns
        }

        ListView {
            id: list
            visible: root.listed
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
                joinable: root.manager.lobbyname !== "Ludo"
                onJoined: root.manager.join(index)
                joinName: qsTr("Join table %1").arg(index + 1)
            }
        }

        Text {
            visible: root.listed && root.manager.rows.length === 0
            anchors.centerIn: parent
            text: root.manager.busy ? qsTr("Finding tables…") : qsTr("No tables right now")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
        }

        // Teen patti and poker list their own tables in their own panels.
        Loader {
            id: familyPanel
            anchors.fill: parent
            visible: !root.listed
            readonly property QtObject panelObject: root.manager.panelManager
            function load() {
                if (panelObject)
                    setSource(root.manager.panelView, { manager: panelObject })
                else
                    source = ""
            }
            onPanelObjectChanged: load()
            Component.onCompleted: load()
        }
        // Deal rummy chooses its table in a panel over the list.
        Column {
            visible: !root.listed && !root.manager.panelManager && root.manager.panel !== "Deal"
            anchors.centerIn: parent
            spacing: 14
            Icon {
                name: "cards"
                width: 96
                height: 96
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                text: qsTr("Tables of this game open here soon")
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
