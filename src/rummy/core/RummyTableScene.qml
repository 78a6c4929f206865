import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Core

// "Rummy_13" and "Rummy_13_Private": the oval table with its seats, the deck,
// the open pile and the finish desk in the middle, the wild card, and the
// player's hand in groups at the foot.
Item {
    id: root
    required property CachetaConnection manager
    readonly property GameManager hand: manager.hand
    readonly property var seatSpots: manager.seatCount === 2
        ? [Qt.point(576, 588), Qt.point(576, 22)]
        : [Qt.point(576, 588), Qt.point(56, 168), Qt.point(306, 38), Qt.point(576, 22), Qt.point(846, 38), Qt.point(1096, 168)]

    Backdrop { anchors.fill: parent }

    TableFelt { }

    Text {
        x: 96
        y: 16
        text: root.manager.title
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: 30
        font.weight: Font.Bold
    }
    Text {
        x: 98
        y: 52
        text: root.manager.info
        textFormat: Text.PlainText
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: 16
        visible: root.manager.info !== ""
    }
    // The game's id sits on a plate, as the seats' words do, so that it
    // reads where the rim comes close.
    Rectangle {
        x: 90
        y: 74
        width: gameId.implicitWidth + 16
        height: 26
        radius: 10
        color: "#B3120C2C"
        border.color: Theme.line
        visible: root.manager.gameidtext !== ""
        Text {
            id: gameId
            anchors.centerIn: parent
            text: root.manager.gameidtext
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: 16
        }
    }
    IconButton {
        x: 12
        y: 6
        label: qsTr("Back")
        iconName: "back"
        onClicked: root.manager.leave()
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 6
        AppButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            text: qsTr("Points")
            variant: "outline"
            visible: root.manager.pointsShown
            onClicked: root.manager.showpoints()
        }
        IconButton {
            label: qsTr("Invite")
            iconName: "share"
            visible: root.manager.inviteShown
            onClicked: root.manager.invite()
        }
        SoundSwitch {
            visible: root.manager.musicToggle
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
            onToggled: root.manager.changesound(checked)
        }
    }

    // The middle of the table. The wild card lies on its side beside the
    // deck; it flies there from the deck when the dealt cards are in.
    Item {
        id: wild
        readonly property point rest: Qt.point(372, 230)
        x: rest.x
        y: rest.y
        width: 112
        height: 80
        visible: root.hand.wildShown && root.hand.wildcard !== ""
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Wild card %1").arg(root.hand.wildcard.toUpperCase())
        onVisibleChanged: if (visible) arrive.restart()
        PlayingCard {
            anchors.centerIn: parent
            width: 80
            height: 112
            rotation: -90
            code: root.hand.wildcard
        }
        ParallelAnimation {
            id: arrive
            NumberAnimation { target: wild; property: "x"; from: deck.x + (deck.width - wild.width) / 2; to: wild.rest.x; duration: 400; easing.type: Easing.InOutQuad }
            NumberAnimation { target: wild; property: "y"; from: deck.y + (deck.height - wild.height) / 2; to: wild.rest.y; duration: 400; easing.type: Easing.InOutQuad }
        }
    }
    CentreHolder {
        id: deck
        x: 452
        y: 180
        glow: root.hand.deckGlow
        label: qsTr("Deck")
        PlayingCard { anchors.centerIn: parent; width: 92; height: 128; faceUp: false }
        onTapped: root.hand.tapDeck()
    }
    CentreHolder {
        id: pile
        x: 592
        y: 180
        glow: root.hand.pileGlow
        label: qsTr("Open pile")
        PlayingCard {
            anchors.centerIn: parent
            width: 92
            height: 128
            code: root.manager.openCard
            visible: root.manager.openCard !== ""
        }
        onTapped: root.hand.tapPile()
    }
    CentreHolder {
        id: desk
        x: 752
        y: 180
        glow: root.hand.deskGlow || root.hand.finished
        label: qsTr("Finish desk")
        Text {
            anchors.centerIn: parent
            text: qsTr("Finish")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
    }

    Repeater {
        model: root.manager.seats
        RummySeat {
            required property int index
            required property var modelData
            x: root.seatSpots[index].x
            y: root.seatSpots[index].y
            z: index === 0 ? 50 : 0
            info: modelData
        }
    }

    // The start countdown: its last seconds in big numbers, each one a beat.
    Text {
        id: joinLine
        readonly property bool counting: /^\d+$/.test(root.manager.joinText)
        anchors.horizontalCenter: parent.horizontalCenter
        y: counting ? 346 : 362
        visible: root.manager.countdownShown
        text: root.manager.joinText !== "" ? root.manager.joinText : qsTr("Waiting for players")
        color: Theme.goldLight
        font.family: Theme.titleFont
        font.pixelSize: counting ? 110 : 44
        font.weight: Font.Bold
        style: Text.Outline
        styleColor: "#80000000"
        onTextChanged: if (counting) beat.restart()
        NumberAnimation {
            id: beat
            target: joinLine
            property: "scale"
            from: 1.3
            to: 1
            duration: 400
            easing.type: Easing.OutBack
        }
    }
    // The lost connection, between the top seat and the deck.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 146
        z: 45
        width: lost.implicitWidth + 28
        height: 30
        radius: 15
        color: Theme.red
        visible: root.manager.connectiontext !== ""
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.manager.connectiontext
        Text {
            id: lost
            anchors.centerIn: parent
            text: root.manager.connectiontext
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: 16
            font.weight: Font.Bold
        }
    }

    HandView {
        anchors.fill: parent
        hand: root.hand
        deck: deck
        pile: pile
        desk: desk
        z: 10
    }

    CardFlight { id: flyer; z: 40; duration: 500 }
    function flyCard(from, to) {
        flyer.fly(spotOf(from), spotOf(to))
    }
    Component.onCompleted: root.manager.flight.connect(flyCard)

    TableControls {
        z: 60
        manager: root.manager
    }

    ResultPanel {
        z: 100
        manager: root.manager
        visible: root.manager.resultShown
    }

    function spotOf(name) {
        if (name === "deck")
            return Qt.point(deck.x + 22, deck.y + 20)
        if (name === "pile")
            return Qt.point(pile.x + 22, pile.y + 20)
        const seat = root.seatSpots[parseInt(name.substring(4))] || Qt.point(0, 0)
        return Qt.point(seat.x + 34, seat.y + 10)
    }
}
