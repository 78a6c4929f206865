import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Core
import Cardroom.Tables

// "GamePlay": five seats round the felt, the five middle cards and the total
// bet in the middle, the player's hole cards and hand, and the betting panel.
Item {
    id: root
    required property PokerGameSocketManager manager
    // A squarer window gives the scene more height: the header stays on top
    // and the table keeps to the middle.
    implicitHeight: 960
    readonly property real middle: (height - 720) / 2
    readonly property var places: [Qt.point(540, 448 + root.middle), Qt.point(90, 330 + root.middle), Qt.point(290, 90 + root.middle), Qt.point(790, 90 + root.middle), Qt.point(990, 330 + root.middle)]
    property int nextCard: 0

    function spotOf(name) {
        if (name === "deck")
            return Qt.point(610, 150 + root.middle)
        if (name.startsWith("mid"))
            return Qt.point(middle.x + Number(name.slice(3)) * 92 + 9, middle.y)
        const p = places[Number(name.slice(4))]
        return Qt.point(p.x + 110, p.y + 6)
    }

    Backdrop { anchors.fill: parent }
    TableFelt { y: 70 + root.middle }

    Row {
        x: 20
        y: 10
        spacing: 12
        IconButton { label: qsTr("Leave table"); iconName: "back"; onClicked: root.manager.CALL_Leave_table() }
        Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Texas Hold'em"); color: Theme.text; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 10
        spacing: 10
        SoundSwitch { label: qsTr("Music"); iconOn: "music"; iconOff: "musicoff"; checked: root.manager.musicMuted; onToggled: root.manager.ToggleMusic(checked) }
        SoundSwitch { label: qsTr("Sound"); iconOn: "volume"; iconOff: "volumeoff"; checked: root.manager.soundMuted; onToggled: root.manager.ToggleSound(checked) }
    }

    // The middle cards, each in its outlined place until it is out.
    Row {
        id: middle
        x: 410
        y: 250 + root.middle
        spacing: 12
        Repeater {
            model: root.manager.middlecards
            Item {
                required property string modelData
                required property int index
                width: 80
                height: 112
                Rectangle { anchors.fill: parent; radius: 8; color: "#18FFFFFF"; border.color: "#40FFFFFF"; border.width: 2 }
                PlayingCard {
                    anchors.fill: parent
                    visible: modelData !== ""
                    code: modelData
                    faceUp: true
                    Accessible.name: qsTr("Middle card %1").arg(index + 1)
                    scale: visible ? 1 : 0.4
                    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
                }
            }
        }
    }
    Rectangle {
        visible: root.manager.totalbet !== ""
        anchors.horizontalCenter: middle.horizontalCenter
        y: 196 + root.middle
        width: total.implicitWidth + 40
        height: 44
        radius: 22
        color: "#B0120A2A"
        border.color: Theme.goldLight
        border.width: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: root.manager.totalbet
        Text { id: total; anchors.centerIn: parent; text: root.manager.totalbet; textFormat: Text.PlainText; color: Theme.goldText; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
    }
    Rectangle {
        visible: root.manager.typetext !== ""
        anchors.horizontalCenter: middle.horizontalCenter
        y: 376 + root.middle
        width: hand.implicitWidth + 28
        height: 36
        radius: 18
        color: Theme.violet
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Hand %1").arg(root.manager.typetext)
        Text { id: hand; anchors.centerIn: parent; text: root.manager.typetext; color: Theme.text; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody; font.weight: Font.Bold }
    }

    Repeater {
        model: root.manager.seats
        PokerSeat {
            required property var modelData
            required property int index
            info: modelData
            seconds: root.manager.chaaltimer
            x: root.places[index].x
            y: root.places[index].y
        }
    }

    // The betting panels: call and raise, or check, each with the slider.
    Rectangle {
        visible: root.manager.panel !== 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 636 + root.middle
        width: buttons.implicitWidth + 40
        height: 74
        radius: 20
        color: "#E0120A2A"
        border.color: Theme.goldLight
        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 12
            AppButton { anchors.verticalCenter: parent.verticalCenter; text: qsTr("PACK"); variant: "danger"; onClicked: root.manager.Emit_Pack() }
            AppButton { anchors.verticalCenter: parent.verticalCenter; visible: root.manager.panel === 1; text: root.manager.calltext; variant: "green"; onClicked: root.manager.Call() }
            AppButton { anchors.verticalCenter: parent.verticalCenter; visible: root.manager.panel === 1; text: root.manager.raisetext; variant: "primary"; onClicked: root.manager.Raise() }
            AppButton { anchors.verticalCenter: parent.verticalCenter; visible: root.manager.panel === 2; text: qsTr("CHECK"); variant: "green"; onClicked: root.manager.Check() }
            PokerRaiseSlider { manager: root.manager }
        }
    }

    Repeater { id: cardFlyers; model: 6; CardFlight { z: 40 } }
    function flyCard(to) {
        (cardFlyers.itemAt(nextCard++ % 6) as CardFlight).fly(spotOf("deck"), spotOf(to))
    }
    function dealCard(seat, card) {
        flyCard("seat" + seat)
    }
    function dealMiddle(index) {
        flyCard("mid" + index)
    }
    Component.onCompleted: {
        root.manager.dealt.connect(dealCard)
        root.manager.middleDealt.connect(dealMiddle)
    }

    Rectangle {
        visible: root.manager.waiting || root.manager.countdown > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240 + root.middle
        width: 440
        height: 130
        radius: 24
        color: Theme.surface
        border.color: Theme.goldLight
        Text {
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            text: root.manager.countdown > 0 ? qsTr("Game starts in %1").arg(root.manager.countdown) : qsTr("Waiting for players…")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }
}
