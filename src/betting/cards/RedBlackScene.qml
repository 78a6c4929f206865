import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Cards

// "RedBlack": three cards beside the clock, Red and Black below them and the
// five kinds of hand along the front of the table.
RoundTable {
    id: root
    readonly property Red_BlackManager game: manager as Red_BlackManager
    readonly property var lit: game.highlighted
    readonly property var sides: ["#3A5BB8", Theme.violet, Theme.green, "#C77A16", "#B8338E"]
    areas: [red, black, side0, side1, side2, side3, side4]

    Row {
        anchors.right: clock.left
        anchors.rightMargin: 30
        y: 108
        spacing: 10
        Repeater {
            model: 3
            Item {
                id: slot
                required property int index
                width: 70
                height: 98
                // The empty place of a card until the round's cards are out.
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: "#33000000"
                    border.color: "#88FFFFFF"
                    border.width: 2
                    visible: !root.game.cardsShown
                }
                CardHolder {
                    anchors.fill: parent
                    visible: root.game.cardsShown
                    code: root.game.faces[slot.index] || ""
                    flips: root.game.flips
                }
            }
        }
    }
    TimerRing {
        id: clock
        x: 720
        y: 109
        seconds: root.manager.timertext
    }

    WinStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 226
        codes: root.manager.lastwinning
        letters: ({ "1": "R", "2": "B" })
        colours: ({ "1": Theme.red, "2": "#222233" })
    }

    BetArea {
        id: red
        x: 216
        y: 276
        width: 416
        height: 160
        name: root.manager.areaNames[0]
        label: root.manager.areaLabels[0]
        tone: Theme.red
        winner: root.lit.indexOf(0) >= 0
        green: winner
        onClicked: root.game.tapArea(0)
    }
    BetArea {
        id: black
        x: 648
        y: 276
        width: 416
        height: 160
        name: root.manager.areaNames[1]
        label: root.manager.areaLabels[1]
        tone: "#3B3B52"
        winner: root.lit.indexOf(1) >= 0
        green: winner
        onClicked: root.game.tapArea(1)
    }
    component Side: BetArea {
        required property int index
        x: 216 + index * 171
        y: 444
        width: 163
        height: 104
        name: root.manager.areaNames[index + 2]
        label: root.manager.areaLabels[index + 2]
        compact: true
        nameSize: 18
        tone: root.sides[index]
        winner: root.lit.indexOf(index + 2) >= 0
        green: winner
        onClicked: root.game.tapArea(index + 2)
    }
    Side { id: side0; index: 0 }
    Side { id: side1; index: 1 }
    Side { id: side2; index: 2 }
    Side { id: side3; index: 3 }
    Side { id: side4; index: 4 }

    // Betting closed.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 552
        width: 320
        height: 52
        radius: 26
        z: 50
        visible: root.game.stopShown
        color: "#EE7A0F22"
        border.color: Theme.goldLight
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: qsTr("No more bets")
            color: "white"
            font.family: Theme.titleFont
            font.pixelSize: 26
            font.weight: Font.Black
        }
    }
    // The connection is lost until it comes back.
    Shade {
        z: 70
        visible: root.game.reconnecting
        Text {
            anchors.centerIn: parent
            text: qsTr("Reconnecting…")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 34
            font.weight: Font.Bold
        }
    }
}
