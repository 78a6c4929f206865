import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The chat shop: phrase packs and emoji packs on two tabs.
LudoWindow {
    id: root
    required property LudoWindows windows
    property string tab: "phrases"
    title: qsTr("Shop")
    panelHeight: 1100

    Row {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        spacing: 14
        Repeater {
            model: [{ name: "phrases", label: qsTr("Phrases") }, { name: "emoji", label: qsTr("Emoji") }]
            AppButton {
                required property var modelData
                implicitWidth: 240
                variant: root.tab === modelData.name ? "gold" : "outline"
                text: modelData.label
                onClicked: root.tab = modelData.name
            }
        }
    }
    ListView {
        id: list
        x: 20
        y: tabs.y + tabs.height + 20
        width: parent.width - 40
        height: parent.height - y - 20
        clip: true
        spacing: 14
        model: root.tab === "phrases" ? root.windows.chatRows : root.windows.emojiRows
        delegate: ShopRow {
            required property var modelData
            required property int index
            width: list.width
            row: modelData
            emoji: root.tab === "emoji"
            onBuy: root.tab === "emoji" ? root.windows.buyEmoji(index) : root.windows.buyChat(index)
        }
    }
}
