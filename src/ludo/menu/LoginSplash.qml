import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The splash while the room service signs the player in: a die that keeps
// rolling until the menu opens.
Item {
    id: root
    required property LudoHomeSeneManager manager
    implicitWidth: 720
    implicitHeight: 1600 // The splash fills a taller phone too.

    Backdrop { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 36
        Item {
            width: 260
            height: 260
            anchors.horizontalCenter: parent.horizontalCenter
            Rectangle {
                anchors.centerIn: parent
                width: 250
                height: 250
                radius: 125
                color: Theme.violet
                opacity: 0.25
                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.85; to: 1.1; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1.1; to: 0.85; duration: 900; easing.type: Easing.InOutSine }
                }
            }
            Icon {
                anchors.centerIn: parent
                width: 190
                height: 190
                name: "dice"
                RotationAnimation on rotation {
                    loops: Animation.Infinite
                    from: -12
                    to: 348
                    duration: 2400
                    easing.type: Easing.InOutBack
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Ludo")
            color: Theme.goldText
            font.family: Theme.titleFont
            font.pixelSize: 84
            font.weight: Font.Bold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.manager.attempts > 1 ? qsTr("Connecting again…") : qsTr("Connecting…")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    width: 18
                    height: 18
                    radius: 9
                    color: Theme.goldLight
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        PauseAnimation { duration: index * 200 }
                        NumberAnimation { from: 0.2; to: 1; duration: 400 }
                        NumberAnimation { from: 1; to: 0.2; duration: 400 }
                        PauseAnimation { duration: (2 - index) * 200 }
                    }
                }
            }
        }
    }

    // Over the no-connection window (z 100): while the server cannot be had,
    // the player can still go back home.
    IconButton {
        x: 20
        y: 20
        z: 101
        label: qsTr("Back")
        iconName: "back"
        onClicked: root.manager.backToHome()
    }

    LudoWindow {
        id: lost
        shown: root.manager.connectionLost
        closable: false
        panelHeight: 460
        title: qsTr("No connection")
        Column {
            anchors.centerIn: parent
            spacing: 28
            Text {
                width: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("The game server cannot be reached. We keep trying; check your network.")
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Quit")
                variant: "danger"
                onClicked: root.manager.closeApp()
            }
        }
    }
}
