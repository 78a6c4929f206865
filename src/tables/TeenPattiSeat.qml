import QtQuick
import Cardroom.Ui

// One teen patti seat: the picture in a ring that runs down with the turn,
// name and balance, the badge, the three cards and the winner's crown.
Item {
    id: seat
    property var info: ({})
    property int seconds: 0
    readonly property bool occupied: info.occupied === true
    width: 190
    height: 150
    Accessible.role: Accessible.StaticText
    Accessible.name: occupied ? qsTr("Seat %1").arg(info.name || "") : qsTr("Empty seat")

    Row {
        id: hand
        visible: seat.occupied && seat.info.dealt === true
        x: 96
        y: 4
        spacing: -40
        // A card that comes face up turns over; the table says when each one does.
        Repeater {
            model: 3
            PlayingCard {
                id: card
                required property int index
                readonly property string wanted: (seat.info.cards || [])[index] || ""
                property string shown: ""
                width: 60
                height: 84
                code: shown
                faceUp: shown !== ""
                opacity: seat.info.grey ? 0.5 : 1
                transform: Scale { id: turn; origin.x: 30 }
                Component.onCompleted: shown = wanted
                onWantedChanged: {
                    if (shown === "" && wanted !== "") {
                        flip.restart()
                    } else {
                        flip.stop()
                        turn.xScale = 1
                        shown = wanted
                    }
                }
                SequentialAnimation {
                    id: flip
                    NumberAnimation { target: turn; property: "xScale"; to: 0; duration: 110; easing.type: Easing.InQuad }
                    PropertyAction { target: card; property: "shown"; value: card.wanted }
                    NumberAnimation { target: turn; property: "xScale"; to: 1; duration: 110; easing.type: Easing.OutQuad }
                }
            }
        }
    }

    Avatar {
        id: face
        x: 8
        y: 8
        size: 86
        source: seat.occupied ? (seat.info.picture || "") : ""
        ring: seat.info.turn ? (seat.seconds > 0 && seat.seconds < 6 ? Theme.red : "#7CF0B5") : Theme.goldLight
        opacity: !seat.occupied ? 0.3 : seat.info.grey ? 0.45 : 1
    }
    // The turn bar fills as the turn runs out: green, then yellow from 15 s
    // left, red below 6; gone while no seconds are known.
    Rectangle {
        visible: seat.info.turn === true && seat.seconds > 0
        x: face.x
        y: face.y + face.height + 2
        width: face.width
        height: 7
        radius: 3
        color: "#50000000"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, (30 - seat.seconds) / 30))
            height: parent.height
            radius: 3
            color: seat.seconds >= 16 ? Qt.rgba(0, 1, 0, 0.5) : seat.seconds < 6 ? Qt.rgba(1, 0, 0, 0.5) : Qt.rgba(1, 0.92, 0.02, 0.5)
            Behavior on width { NumberAnimation { duration: 900; easing.type: Easing.OutQuad } }
        }
    }
    Icon {
        visible: seat.info.winner === true
        name: "crown"
        width: 44
        height: 44
        x: face.x + face.width / 2 - 22
        y: -26
        SequentialAnimation on scale {
            running: seat.info.winner === true
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.2; duration: 400 }
            NumberAnimation { from: 1.2; to: 1; duration: 400 }
        }
    }
    Rectangle {
        visible: seat.occupied && (seat.info.badge || "") !== ""
        x: face.x + face.width / 2 - width / 2
        y: face.y + face.height - 14
        width: badge.implicitWidth + 18
        height: 26
        radius: 13
        color: seat.info.badge === "Packed" ? Theme.red : seat.info.badge === "Seen" ? Theme.green : "#E62A2055"
        border.color: Theme.goldLight
        Text {
            id: badge
            anchors.centerIn: parent
            text: seat.info.badge || ""
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
        }
    }
    // The latest move, over the cards for two seconds.
    Rectangle {
        id: move
        readonly property string text: seat.occupied ? (seat.info.move || "") : ""
        visible: text !== ""
        x: 146 - width / 2
        y: 30
        z: 2
        width: moveText.implicitWidth + 24
        height: 30
        radius: 15
        color: move.text.startsWith("Chaal") ? Theme.green : Theme.violet
        border.color: Theme.goldLight
        border.width: 2
        Text {
            id: moveText
            anchors.centerIn: parent
            text: move.text
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
        }
        onTextChanged: if (text !== "") pop.restart()
        NumberAnimation { id: pop; target: move; property: "scale"; from: 0.4; to: 1; duration: 220; easing.type: Easing.OutBack }
    }
    Column {
        x: 0
        y: 112
        width: 190
        Text {
            width: parent.width
            text: seat.occupied ? (seat.info.name || "") : qsTr("Empty")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: seat.occupied ? Theme.text : Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
        }
        Text {
            visible: seat.occupied
            text: "₹ " + (seat.info.balance || "")
            textFormat: Text.PlainText
            color: Theme.goldText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
        }
    }
}
