import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Variants

// The deal lobby's choices: the boot value, then the number of players. The
// lobby scene and the table list's deal panel both show it.
Rectangle {
    id: root
    required property DealRoundManager manager
    property bool framed: true // the panel brings its own frame
    width: 960
    height: 520
    radius: Theme.radius
    color: framed ? Theme.surface : "transparent"
    border.color: Theme.line
    border.width: framed ? 2 : 0

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        spacing: 26

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Boot value")
            color: Theme.goldLight
            font.family: Theme.titleFont
            font.pixelSize: 30
            font.weight: Font.Bold
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 22
            Repeater {
                model: root.manager.boots
                AppButton {
                    required property string modelData
                    width: 190
                    height: 96
                    text: "₹ " + modelData
                    textSize: 28
                    variant: root.manager.boot === modelData ? "gold" : "outline"
                    Accessible.name: qsTr("Boot %1").arg(modelData)
                    Accessible.checked: root.manager.boot === modelData
                    onClicked: { Shell.click(); root.manager.DealSelectButton(modelData) }
                }
            }
        }
        Item { width: 1; height: 10 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Players")
            color: Theme.goldLight
            font.family: Theme.titleFont
            font.pixelSize: 30
            font.weight: Font.Bold
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            Repeater {
                model: root.manager.playerCounts
                AppButton {
                    required property string modelData
                    width: 260
                    height: 96
                    text: qsTr("%1 Players").arg(modelData)
                    textSize: 26
                    iconName: "account"
                    variant: root.manager.playerNo === modelData ? "green" : "primary"
                    Accessible.name: qsTr("%1 players").arg(modelData)
                    onClicked: { Shell.click(); root.manager.DealSelectnoofplayersButton(modelData) }
                }
            }
        }
    }
}
