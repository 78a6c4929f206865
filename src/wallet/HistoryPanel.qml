import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Wallet

// The history panel: the statement, the earnings lists and the game
// history tabs, chosen from the menu on the left.
PopupPanel {
    id: root
    required property WalletHistory manager
    required property var panels
    readonly property bool games: manager.page === "Game history"
    title: qsTr("History")
    panelWidth: 1180
    panelHeight: 680
    shown: true
    onFinished: panels.close()

    SideMenu {
        x: 24
        y: 20
        width: 230
        spacing: 2
        current: root.manager.page
        entries: root.manager.menu
        onPicked: (name) => root.manager.open(name)
    }

    Item {
        id: content
        x: 276
        y: 20
        width: parent.width - 276 - 30
        height: parent.height - 40

        Text {
            id: heading
            width: parent.width - 90
            text: root.manager.title !== "" ? root.manager.title : qsTr("Choose a game")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textLarge + 4
            font.weight: Font.Bold
            elide: Text.ElideRight
            Accessible.name: qsTr("List %1").arg(text)
        }
        IconButton {
            anchors.right: parent.right
            y: -14
            label: qsTr("Refresh")
            iconName: "refresh"
            onClicked: root.manager.refresh()
        }

        Flickable {
            id: tabs
            visible: root.games
            y: 52
            width: parent.width
            height: visible ? Theme.hit + 8 : 0
            contentWidth: strip.width + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            TabStrip {
                id: strip
                x: 12
                y: 4
                tabWidth: 186
                tabs: root.manager.tabs
                current: root.manager.tab !== "" ? "[" + root.manager.tab + "]" : ""
                onPicked: (name) => root.manager.ClickButton(name.slice(1, -1))
            }
        }

        Row {
            id: tools
            anchors.top: tabs.bottom
            anchors.topMargin: 8
            spacing: 12
            height: visible ? Theme.hit : 0
            visible: root.manager.timingShown || root.manager.searchable
            Repeater {
                model: root.manager.timingShown ? [1, 3, 5] : []
                AppButton {
                    required property int modelData
                    width: 150
                    text: qsTr("%1 min").arg(modelData)
                    variant: "outline"
                    onClicked: root.manager.colourTiming(modelData)
                }
            }
            AppTextField {
                visible: root.manager.searchable
                width: 360
                placeholderText: qsTr("Search by player id")
                label: qsTr("Search by player id")
                onTextChanged: root.manager.OnSearchValueChanged(text)
            }
        }

        WalletList {
            anchors.top: tools.bottom
            anchors.topMargin: 12
            width: parent.width
            anchors.bottom: parent.bottom
            loader: root.manager.list
            columns: root.manager.columns
            toneColumn: root.manager.page === "Statement" ? 4 : -1
            weights: root.manager.page === "Statement" ? [0.6, 2, 1, 1.3, 1.2, 1.4] : []
            emptyText: root.games && root.manager.tab === "" ? qsTr("Pick a game above") : qsTr("Nothing here yet")
        }
    }
}
