import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The room's rules and entry before matchmaking: three modes, the entry with
// its minus and plus, and the start.
LudoWindow {
    id: root
    required property InitMenuScript menu
    shown: menu.configShown
    title: menu.configTitle
    panelHeight: 700
    onClosed: menu.HideConfiguration()

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        spacing: 30
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.menu.fourPlayers ? qsTr("Four players") : qsTr("Two players")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Repeater {
                model: [
                    { label: qsTr("Classic"), hint: qsTr("All four home") },
                    { label: qsTr("Quick"), hint: qsTr("One pawn home") },
                    { label: qsTr("Master"), hint: qsTr("Joints block") }
                ]
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    required property int index
                    readonly property bool chosen: root.menu.modeIndex === index
                    width: 186
                    height: 150
                    radius: 22
                    color: chosen ? "#3B2C7A" : Theme.raised
                    border.color: chosen ? Theme.goldLight : Theme.line
                    border.width: chosen ? 3 : 2
                    Behavior on border.color { ColorAnimation { duration: 150 } }
                    Column {
                        anchors.centerIn: parent
                        spacing: 8
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 54
                            height: 54
                            name: chip.index === 0 ? "dice" : chip.index === 1 ? "rocket" : "crown"
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: chip.modelData.label
                            color: Theme.text
                            font.family: Theme.titleFont
                            font.pixelSize: 26
                            font.weight: Font.Bold
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: chip.modelData.hint
                            color: Theme.muted
                            font.family: Theme.bodyFont
                            font.pixelSize: 15
                        }
                    }
                    TapChoice {
                        label: chip.modelData.label
                        chosen: chip.chosen
                        onClicked: root.menu.ChangeGameMode(chip.index)
                    }
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Entry")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                size: 76
                label: qsTr("Lower entry")
                iconName: "minus"
                enabled: root.menu.canLower
                onClicked: root.menu.DecreaseBid()
            }
            Rectangle {
                width: 260
                height: 96
                radius: 48
                color: "#160F36"
                border.color: Theme.goldLight
                border.width: 2
                Row {
                    anchors.centerIn: parent
                    spacing: 12
                    Icon { name: "coin"; width: 52; height: 52; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        text: root.menu.bidText
                        color: Theme.goldText
                        font.family: Theme.titleFont
                        font.pixelSize: 46
                        font.weight: Font.Bold
                        Accessible.name: qsTr("Entry %1").arg(text)
                    }
                }
            }
            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                size: 76
                label: qsTr("Raise entry")
                iconName: "plus"
                enabled: root.menu.canRaise
                onClicked: root.menu.IncreaseBid()
            }
        }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 380
            implicitHeight: 88
            textSize: Theme.textLarge
            variant: "gold"
            text: qsTr("Start")
            onClicked: root.menu.startGame()
        }
    }
}
