import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Lobby

// The daily welcome bonus: one tile per day, the collected ones ticked, and
// the gold button that takes today's bonus.
PopupPanel {
    id: root
    required property DailyBonus manager
    required property var panels
    title: qsTr("Daily Bonus")
    shown: manager.shown
    onFinished: panels.close()
    panelWidth: 1020
    panelHeight: 560

    Connections {
        target: root.manager
        function onShownChanged() {
            if (root.manager.abandoned)
                Qt.callLater(root.panels.close)
        }
    }

    Text {
        x: 40
        y: 24
        width: parent.width - 80
        text: qsTr("Come back every day: each day pays more.")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
    }

    Grid {
        id: tiles
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        columns: 7
        spacing: 14
        Repeater {
            model: root.manager.days
            Rectangle {
                id: tile
                required property var modelData
                required property int index
                width: 122
                height: 186
                radius: 20
                color: modelData.collected ? "#1D3A3A" : Theme.raised
                border.width: 2
                border.color: modelData.collected ? Theme.green : Theme.line
                Accessible.name: qsTr("Day %1: %2%3").arg(index + 1).arg(modelData.coin)
                                     .arg(modelData.collected ? qsTr(", collected") : "")
                Text {
                    y: 14
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Day %1").arg(tile.index + 1)
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.DemiBold
                }
                Icon {
                    name: "coin"
                    width: 64
                    height: 64
                    y: 50
                    anchors.horizontalCenter: parent.horizontalCenter
                    opacity: tile.modelData.collected ? 0.55 : 1
                }
                Text {
                    y: 132
                    width: parent.width - 12
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: "₹ " + tile.modelData.coin
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.goldText
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
                TintedIcon {
                    visible: tile.modelData.collected
                    name: "check"
                    color: Theme.green
                    width: 34
                    height: 34
                    x: parent.width / 2 + 12
                    y: 88
                }
            }
        }
    }

    Text {
        visible: root.manager.days.length === 0
        anchors.centerIn: parent
        text: qsTr("No bonus days right now")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textLarge
    }

    AppButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        width: 320
        text: qsTr("Collect")
        variant: "gold"
        enabled: !root.manager.busy
        onClicked: root.manager.collectreward()
    }
}
