import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Core
import Cardroom.Betting.Round
import Cardroom.Tables

// "TeenPatti_GamePlay": five seats round the felt, the pot in the middle, the
// player's buttons below, and the side show, countdown and reconnect notices.
Item {
    id: root
    required property TeenPattiSocketManager manager
    // A squarer window gives the scene more height: the header stays on top
    // and the table keeps to the middle.
    implicitHeight: 960
    readonly property real middle: (height - 720) / 2
    readonly property var places: [Qt.point(545, 440 + root.middle), Qt.point(110, 330 + root.middle), Qt.point(300, 90 + root.middle), Qt.point(790, 90 + root.middle), Qt.point(980, 330 + root.middle)]
    readonly property var act: manager.actions
    property int nextCard: 0
    property int nextChip: 0

    // Where flights start and end: the pot, or a seat's cards.
    function spotOf(name) {
        if (name === "pot")
            return Qt.point(615, 262 + root.middle)
        const p = places[Number(name.slice(4))]
        return Qt.point(p.x + 110, p.y + 10)
    }


    Backdrop { anchors.fill: parent }
    TableFelt { y: 70 + root.middle }

    Row {
        x: 20
        y: 10
        spacing: 12
        IconButton { label: qsTr("Leave table"); iconName: "back"; onClicked: root.manager.back() }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text { text: root.manager.info; textFormat: Text.PlainText; color: Theme.text; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
            Text { text: root.manager.tableID; textFormat: Text.PlainText; color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textSmall }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 10
        spacing: 10
        AppButton { visible: root.manager.inviteShown; text: qsTr("Invite"); iconName: "share"; variant: "primary"; onClicked: root.manager.invite() }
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

    // The pot and the table's limits.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250 + root.middle
        spacing: 6
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: pot.implicitWidth + 48
            height: 56
            radius: 28
            color: "#B0120A2A"
            border.color: Theme.goldLight
            border.width: 2
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Pot %1").arg(root.manager.amounttext)
            Text { id: pot; anchors.centerIn: parent; text: "₹ " + (root.manager.amounttext || "0"); textFormat: Text.PlainText; color: Theme.goldText; font.family: Theme.titleFont; font.pixelSize: Theme.textTitle; font.weight: Font.Bold }
        }
        Repeater {
            model: root.manager.rules
            Text { required property string modelData; anchors.horizontalCenter: parent.horizontalCenter; text: modelData; textFormat: Text.PlainText; color: "#D8F5E8"; font.family: Theme.bodyFont; font.pixelSize: Theme.textSmall }
        }
    }

    Repeater {
        model: root.manager.seats
        TeenPattiSeat {
            required property var modelData
            required property int index
            info: modelData
            seconds: modelData.turn ? root.manager.chaaltimer : 0
            x: root.places[index].x
            y: root.places[index].y
        }
    }

    Rectangle {
        visible: root.manager.handLabel !== ""
        x: 745
        y: 500 + root.middle
        width: hand.implicitWidth + 28
        height: 38
        radius: 19
        color: Theme.violet
        Text { id: hand; anchors.centerIn: parent; text: root.manager.handLabel; color: Theme.text; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody; font.weight: Font.Bold }
    }

    // The player's buttons: Pack and See stay, the stakes come with the turn.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 630 + root.middle
        spacing: 10
        AppButton { text: qsTr("Pack"); variant: "danger"; onClicked: root.manager.CALL_Pack() }
        AppButton { text: qsTr("See"); variant: "outline"; onClicked: root.manager.SeeGame() }
        Row {
            spacing: 10
            visible: root.manager.panelShown
            AppButton { text: qsTr("Blind %1").arg(root.act.single); variant: "green"; visible: root.act.blind; onClicked: { root.manager.substract(); root.manager.Chaal() } }
            AppButton { text: qsTr("Blind 2x %1").arg(root.act.doubled); variant: "gold"; visible: root.act.blind; onClicked: { root.manager.add(); root.manager.Chaal() } }
            AppButton { text: qsTr("Chaal %1").arg(root.act.single); variant: "green"; visible: root.act.chaal; onClicked: { root.manager.substract(); root.manager.Chaal() } }
            AppButton { text: qsTr("Chaal 2x %1").arg(root.act.doubled); variant: "gold"; visible: root.act.chaal; onClicked: { root.manager.add(); root.manager.Chaal() } }
            AppButton { text: qsTr("Show"); variant: "primary"; visible: root.act.show; onClicked: root.manager.ShowGame() }
            AppButton { text: qsTr("Side Show"); variant: "primary"; visible: root.act.sideShow; onClicked: root.manager.GameSideShow() }
        }
    }

    // The pile of the pot: each stake grows in at its seat, rests, flies
    // here and shrinks into it; at the end the pile goes to the winner.
    Item {
        id: pile
        x: 640
        y: 205 + root.middle
        visible: Number(root.manager.amounttext) > 0
        Repeater {
            model: [Qt.point(-30, 4), Qt.point(-2, 8), Qt.point(-18, -6), Qt.point(8, -4)]
            Chip { required property point modelData; required property int index; tone: index + 1; value: "₹"; width: 40; height: 40; x: modelData.x - 20; y: modelData.y - 20 }
        }
    }
    Repeater { id: cardFlyers; model: 6; CardFlight { z: 40 } }
    Repeater { id: chipFlyers; model: root.manager.potChips; ChipFlight { required property int index; tone: index; z: 41 } }
    function flyCard(from, to) {
        (cardFlyers.itemAt(nextCard++ % 6) as CardFlight).fly(spotOf(from), spotOf(to))
    }
    function flyChip(i, from, to, amount, toPot) {
        const chip = chipFlyers.itemAt(i) as ChipFlight
        chip.value = amount
        chip.growIn = toPot ? 170 : 0
        chip.rest = toPot ? 500 : 100 * i
        chip.duration = toPot ? 400 : 900
        chip.shrink = toPot ? 500 : 0
        chip.fly(from, to)
    }
    function dealCard(seat, card) {
        flyCard("pot", "seat" + seat)
    }
    // A chip's place over a seat's picture, or over the pile.
    function chipAt(seat) {
        const p = seat < 0 ? Qt.point(pile.x - 51, pile.y - 51) : root.places[seat]
        return Qt.point(p.x + 29, p.y + 29)
    }
    function chipToPot(seat, amount) {
        flyChip(nextChip++ % root.manager.potChips, chipAt(seat), chipAt(-1), String(Number(amount)), true)
    }
    function chipsToWinner(seat) {
        for (let i = 0; i < root.manager.potChips; ++i)
            flyChip(i, chipAt(-1), chipAt(seat), "₹", false)
    }
    Component.onCompleted: {
        root.manager.dealt.connect(dealCard)
        root.manager.chipsToPot.connect(chipToPot)
        root.manager.chipsToWinner.connect(chipsToWinner)
    }

    // Notices over the table.
    Rectangle {
        visible: root.manager.waiting || root.manager.countdown > 0
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30 // below the pot
        width: 420
        height: 100
        radius: 24
        color: Theme.surface
        border.color: Theme.goldLight
        Text {
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            text: root.manager.countdown > 0 ? qsTr("Next game in %1").arg(root.manager.countdown) : qsTr("Waiting for players…")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }
    TeenPattiShowPanel { hands: root.manager.showPanel; z: 50; anchors.centerIn: parent }
    TeenPattiSideShowDialog { manager: root.manager }
    Shade {
        visible: root.manager.reconnectShown
        z: 200 // over the dialogs and the show panel too
        Column {
            anchors.centerIn: parent
            spacing: 20
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Connection lost"); color: Theme.text; font.family: Theme.titleFont; font.pixelSize: Theme.textTitle; font.weight: Font.Bold }
            AppButton { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Leave"); variant: "gold"; onClicked: root.manager.back() }
        }
    }
}
