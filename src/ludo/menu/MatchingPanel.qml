import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// From matchmaking to the board: the own seat, the opponents' seats as they
// fill, and for a private room its code, share, start and cancel.
Item {
    id: root
    required property InitMenuScript menu
    required property var rooms
    anchors.fill: parent
    visible: rooms.matching || rooms.failed
    z: 150
    // On a taller phone the seats stay midway between the code and the buttons.
    readonly property real spare: Math.max(0, height - 1280) / 2

    Backdrop {
        anchors.fill: parent
        MouseArea { anchors.fill: parent }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        text: root.rooms.privateRoom ? qsTr("Private table") : qsTr("Finding players")
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: 48
        font.weight: Font.Bold
    }
    Rectangle {
        id: codeBox
        visible: root.rooms.privateRoom && root.rooms.roomCode !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 520
        height: 110
        radius: 26
        color: Theme.surface
        border.color: Theme.goldLight
        border.width: 2
        Column {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            Text { text: qsTr("Room code"); color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textSmall }
            Text {
                text: root.rooms.roomCode
                color: Theme.goldText
                font.family: Theme.titleFont
                font.pixelSize: 44
                font.weight: Font.Bold
                font.letterSpacing: 4
                Accessible.name: qsTr("Room code %1").arg(text)
            }
        }
        IconButton {
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Share code")
            iconName: "share"
            onClicked: root.menu.ShareCode()
        }
    }

    // The opponents above, the own seat below, like sides of a board.
    Row {
        id: others
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330 + root.spare
        spacing: 20
        Repeater {
            model: root.rooms.seats
            MenuSeat {
                required property var modelData
                visible: modelData.used
                taken: modelData.shown
                name: modelData.name
                picture: modelData.avatar
                bot: modelData.bot
                invite: modelData.invite
                revision: root.menu.revision
                onInvited: root.menu.ShareCode()
            }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: others.y + others.height + 40
        text: qsTr("VS")
        color: Theme.goldText
        font.family: Theme.titleFont
        font.pixelSize: 72
        font.weight: Font.Bold
        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.15; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.15; to: 1; duration: 600; easing.type: Easing.InOutSine }
        }
    }
    MenuSeat {
        anchors.horizontalCenter: parent.horizontalCenter
        y: others.y + others.height + 160
        taken: true
        name: root.menu.name
        picture: root.menu.avatar
        revision: root.menu.revision
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 70
        spacing: 18
        AppButton {
            visible: root.rooms.creator
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 380
            implicitHeight: 88
            textSize: Theme.textLarge
            variant: "gold"
            enabled: root.rooms.startEnabled
            text: qsTr("Start")
            onClicked: root.rooms.StartGamePrivate()
        }
        AppButton {
            visible: root.rooms.privateRoom ? root.rooms.cancelShown : !root.rooms.cancelPressed
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 380
            variant: "outline"
            text: qsTr("Cancel")
            onClicked: root.rooms.cancelMatching()
        }
    }

    LudoWindow {
        shown: root.rooms.failed
        closable: false
        panelHeight: 420
        title: qsTr("Room closed")
        Column {
            anchors.centerIn: parent
            spacing: 28
            Text {
                width: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("The room could not be joined or its owner left.")
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "gold"
                text: qsTr("OK")
                onClicked: root.rooms.closeFailure()
            }
        }
    }
}
