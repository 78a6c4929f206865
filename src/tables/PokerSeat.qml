import QtQuick
import Cardroom.Ui

// One poker seat: the picture with the turn bar under it, name and balance,
// the bet box while a game runs, two cards and the winner's glow.
Item {
    id: seat
    property var info: ({})
    property int seconds: 0
    readonly property bool occupied: info.occupied === true
    readonly property real fill: Math.max(0, Math.min(1, (30 - seconds) / 30))
    width: 200
    height: 150
    Accessible.role: Accessible.StaticText
    Accessible.name: occupied ? qsTr("Seat %1").arg(info.name || "") : qsTr("Empty seat")

    Rectangle {
        visible: seat.info.winner === true
        x: -10
        y: -10
        width: 124
        height: 124
        radius: 62
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 6
        SequentialAnimation on opacity {
            running: seat.info.winner === true
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.3; duration: 350 }
            NumberAnimation { from: 0.3; to: 1; duration: 350 }
        }
    }
    Avatar {
        id: face
        x: 8
        y: 8
        size: 88
        source: seat.occupied ? (seat.info.picture || "") : ""
        ring: seat.info.turn ? (seat.seconds <= 5 ? Theme.red : "#7CF0B5") : Theme.goldLight
        opacity: !seat.occupied ? 0.3 : seat.info.packed ? 0.45 : 1
    }
    Row {
        visible: seat.occupied && seat.info.dealt === true
        x: 100
        y: 6
        spacing: -24
        Repeater {
            model: seat.info.cards || []
            PlayingCard {
                required property string modelData
                width: 58
                height: 80
                code: modelData
                faceUp: modelData !== ""
                opacity: seat.info.packed ? 0.5 : 1
            }
        }
    }
    // The turn bar fills as the turn runs out.
    Rectangle {
        visible: seat.info.turn === true
        x: face.x
        y: face.y + face.height + 2
        width: face.width
        height: 7
        radius: 3
        color: "#50000000"
        Rectangle {
            width: parent.width * seat.fill
            height: parent.height
            radius: 3
            color: seat.seconds <= 5 ? Theme.red : "#2BD98B"
        }
    }
    Rectangle {
        visible: seat.info.turn === true
        x: face.x - 6
        y: face.y - 6
        width: 36
        height: 36
        radius: 18
        color: seat.seconds <= 5 ? Theme.red : "#1E8F5C"
        border.color: Theme.text
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: String(seat.seconds)
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
        }
    }
    Rectangle {
        visible: seat.info.winner === true
        x: face.x + face.width / 2 - width / 2
        y: face.y + face.height - 16
        width: 96
        height: 28
        radius: 14
        color: Theme.goldLight
        Text { anchors.centerIn: parent; text: qsTr("WINNER"); color: "#3A1E0A"; font.family: Theme.titleFont; font.pixelSize: Theme.textSmall; font.weight: Font.Bold }
    }
    Rectangle {
        visible: seat.occupied && (seat.info.bet || "") !== ""
        x: 112
        y: 90
        width: bet.implicitWidth + 20
        height: 26
        radius: 13
        color: "#D0120A2A"
        border.color: Theme.goldLight
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Bet of %1: %2").arg(seat.info.name || "").arg(seat.info.bet || "")
        Text { id: bet; anchors.centerIn: parent; text: "₹ " + (seat.info.bet || ""); textFormat: Text.PlainText; color: Theme.goldText; font.family: Theme.bodyFont; font.pixelSize: Theme.textSmall; font.weight: Font.Bold }
    }
    Column {
        x: 0
        y: 114
        width: 200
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
