import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Prediction

// The rooms' header: back, title, music and sound; then the balance with
// add cash and withdraw, which both go by the home screen.
Item {
    id: root
    required property CPV_Socket_Manager game
    height: 180

    IconButton {
        x: 12
        y: 10
        label: qsTr("Back")
        iconName: "back"
        onClicked: root.game.Disconnect()
    }
    Text {
        x: 96
        y: 24
        text: root.game.title
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: 32
        font.weight: Font.Bold
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 10
        spacing: 4
        SoundSwitch {
            label: qsTr("Music")
            iconOn: "music"
            iconOff: "musicoff"
            checked: root.game.musicMuted
            onToggled: root.game.ToggleMusic(checked)
        }
        SoundSwitch {
            label: qsTr("Sound")
            iconOn: "volume"
            iconOff: "volumeoff"
            checked: root.game.soundMuted
            onToggled: root.game.changesound(checked)
        }
    }
    Rectangle {
        x: 20
        y: 88
        width: parent.width - 40
        height: 88
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        BalancePill {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            amount: root.game.ownBalance
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            AppButton {
                implicitWidth: 170
                text: qsTr("Withdraw")
                variant: "outline"
                iconName: "cashout"
                textSize: 18
                onClicked: root.game.setwithdraw()
            }
            AppButton {
                implicitWidth: 170
                text: qsTr("Add Cash")
                variant: "gold"
                textSize: 18
                onClicked: root.game.setaddcash()
            }
        }
    }
}
