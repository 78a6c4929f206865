import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Betting.Prediction

// The crash game: the flight in the middle, everyone's bets on the left and
// the two bet slots below the flight.
Item {
    id: root
    required property Aviator_Socket manager
    implicitWidth: 1600 // A wider phone gives the list and the flight more room.
    implicitHeight: 720
    readonly property real listWidth: 330 + Math.max(0, width - 1280) / 4
    readonly property real flightX: 12 + listWidth + 12
    readonly property real flightWidth: width - flightX - 12
    readonly property real slotWidth: (flightWidth - 10) / 2

    Backdrop { anchors.fill: parent }

    // The flight clock moves the displays on once a frame.
    FrameAnimation {
        running: root.manager.phase === Aviator_Socket.Flying
        onTriggered: root.manager.frame()
    }

    IconButton {
        x: 12
        y: 6
        label: qsTr("Back")
        iconName: "back"
        onClicked: root.manager.Disconnect()
    }
    Text {
        id: title
        x: 96
        y: 20
        text: qsTr("Aviator")
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: 32
        font.weight: Font.Bold
    }
    CrashStrip {
        x: 250
        y: 14
        width: 380
        height: 56
        points: root.manager.crashPoints
        most: 5
        Accessible.name: qsTr("Recent crashes")
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 6
        spacing: 8
        Avatar {
            anchors.verticalCenter: parent.verticalCenter
            size: 56
            source: root.manager.profilePicture
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 150)
            elide: Text.ElideRight
            text: root.manager.userName
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
        }
        BalancePill {
            anchors.verticalCenter: parent.verticalCenter
            amount: root.manager.balance
        }
        SoundSwitch {
            label: qsTr("Music")
            iconOn: "music"
            iconOff: "musicoff"
            checked: root.manager.musicMuted
            onToggled: root.manager.ToggleMusic(checked)
        }
        SoundSwitch {
            label: qsTr("Sound")
            iconOn: "volume"
            iconOff: "volumeoff"
            checked: root.manager.soundMuted
            onToggled: root.manager.ToggleSound(checked)
        }
    }

    BetListPanel {
        x: 12
        y: 84
        width: root.listWidth
        height: 624
        manager: root.manager
    }
    FlightGraph {
        x: root.flightX
        y: 84
        width: root.flightWidth
        height: 384
        manager: root.manager
    }
    BetSlotPanel {
        x: root.flightX
        y: 478
        width: root.slotWidth
        height: 230
        slot: root.manager.slot1
        number: 1
    }
    BetSlotPanel {
        x: root.flightX + root.slotWidth + 10
        y: 478
        width: root.slotWidth
        height: 230
        slot: root.manager.slot2
        number: 2
    }
}
