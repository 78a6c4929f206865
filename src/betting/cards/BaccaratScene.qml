import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Cards

// "Baccarat": the Player's hand on the left of the clock, the Banker's on the
// right; Player, Tie and Banker below, the two pairs under them.
RoundTable {
    id: root
    readonly property BaccaratSocketManager game: manager as BaccaratSocketManager
    readonly property var lit: game.highlighted
    areas: [player, banker, tie, playerPair, bankerPair]

    component Hand: Column {
        id: hand
        property string title
        property color tone
        property var codes: []
        spacing: 2
        Row {
            spacing: 8
            Repeater {
                // Two holders until a third card is dealt.
                model: Math.max(2, hand.codes.length)
                CardHolder {
                    required property int index
                    code: hand.codes[index] || ""
                    flips: root.game.flips
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: hand.title
            color: hand.tone
            font.family: Theme.titleFont
            font.pixelSize: 18
            font.weight: Font.Bold
        }
    }

    Hand {
        anchors.right: clock.left
        anchors.rightMargin: 36
        y: 102
        title: qsTr("PLAYER")
        tone: "#7FB8FF"
        codes: root.game.playerCards
    }
    TimerRing {
        id: clock
        x: 592
        y: 112
        seconds: root.manager.timertext
    }
    Hand {
        anchors.left: clock.right
        anchors.leftMargin: 36
        y: 102
        title: qsTr("BANKER")
        tone: "#FF8C9C"
        codes: root.game.bankerCards
    }

    WinStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 228
        cells: 10
        codes: root.manager.lastwinning
        letters: ({ "0": "P", "1": "B", "2": "T" })
        colours: ({ "0": Theme.blue, "1": Theme.red, "2": Theme.green })
    }

    BetArea {
        id: player
        x: 216
        y: 276
        width: 320
        height: 160
        name: root.manager.areaNames[0]
        label: root.manager.areaLabels[0]
        tone: Theme.blue
        winner: root.lit.indexOf(0) >= 0
        green: winner
        onClicked: root.game.placebet("0")
    }
    BetArea {
        id: tie
        x: 548
        y: 276
        width: 184
        height: 160
        name: root.manager.areaNames[2]
        label: root.manager.areaLabels[2]
        tone: Theme.green
        winner: root.lit.indexOf(2) >= 0
        green: winner
        onClicked: root.game.placebet("2")
    }
    BetArea {
        id: banker
        x: 744
        y: 276
        width: 320
        height: 160
        name: root.manager.areaNames[1]
        label: root.manager.areaLabels[1]
        tone: Theme.red
        winner: root.lit.indexOf(1) >= 0
        green: winner
        onClicked: root.game.placebet("1")
    }
    BetArea {
        id: playerPair
        x: 216
        y: 444
        width: 420
        height: 104
        name: root.manager.areaNames[3]
        label: root.manager.areaLabels[3]
        compact: true
        nameSize: 22
        tone: "#3A5BB8"
        winner: root.lit.indexOf(3) >= 0
        green: winner
        onClicked: root.game.placebet("3")
    }
    BetArea {
        id: bankerPair
        x: 644
        y: 444
        width: 420
        height: 104
        name: root.manager.areaNames[4]
        label: root.manager.areaLabels[4]
        compact: true
        nameSize: 22
        tone: "#B83A6A"
        winner: root.lit.indexOf(4) >= 0
        green: winner
        onClicked: root.game.placebet("4")
    }
}
