import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The player's picture, name, id and balance, and the sound switch.
Item {
    id: root
    required property ProfileDetailsManager header
    implicitHeight: 120

    Avatar {
        id: face
        size: 116
        anchors.verticalCenter: parent.verticalCenter
        source: "image://pictures/form/header?" + root.header.revision
    }
    Column {
        anchors.left: face.right
        anchors.leftMargin: 22
        anchors.right: sound.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            width: parent.width
            text: root.header.username
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 32
            font.weight: Font.Bold
            Accessible.name: qsTr("Player %1").arg(text)
        }
        Text {
            text: root.header.userID
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
        }
        BalancePill { amount: root.header.userCoins; implicitHeight: 48 }
    }
    SoundSwitch {
        id: sound
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        label: qsTr("Sound")
        iconOn: "volume"
        iconOff: "volumeoff"
        checked: root.header.toggle
        onToggled: root.header.setToggle(checked)
    }
}
