import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// The five category tabs along the bottom; the chosen one is outlined in gold.
Row {
    id: bar
    property int current: 0
    signal picked(int category)
    spacing: 8

    Repeater {
        model: [
            { label: qsTr("All"), icon: "all" },
            { label: qsTr("Rummy"), icon: "rummyicon" },
            { label: qsTr("Small Games"), icon: "smallgames" },
            { label: qsTr("Roulette"), icon: "roulette" },
            { label: qsTr("Coin Games"), icon: "coins" }
        ]
        AppTab {
            id: tab
            required property var modelData
            required property int index
            chosen: bar.current === index
            width: 196
            height: Theme.hit
            Accessible.name: modelData.label
            onClicked: { Shell.click(); bar.picked(index) }
            scale: chosen ? 1.0 : 0.95
            Behavior on scale { NumberAnimation { duration: 150 } }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: tab.chosen ? "#3B2C7A" : "transparent"
                border.width: tab.chosen ? 2 : 0
                border.color: Theme.goldLight
            }
            Row {
                anchors.centerIn: parent
                spacing: 10
                TintedIcon {
                    name: tab.modelData.icon
                    width: 28
                    height: 28
                    color: tab.chosen ? Theme.text : Theme.muted
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: tab.modelData.label
                    color: tab.chosen ? Theme.text : Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
