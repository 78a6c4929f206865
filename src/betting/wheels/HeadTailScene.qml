import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Wheels

// "Head&Tail": the coin between the clock and the strip, head on the left,
// tail on the right.
RoundTable {
    id: root
    readonly property HTManager game: manager as HTManager
    readonly property var lit: game.lit
    areas: [head, tail]
    historyShown: false

    Coin {
        x: 500
        y: 96
        width: 130
        height: 130
        flipping: root.game.flipping
        headUp: root.game.headUp
        face: root.game.restingFace
    }
    TimerRing {
        x: 680
        y: 113
        seconds: root.manager.timertext
    }
    WinStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 236
        codes: root.manager.lastwinning
        letters: ({ "0": "H", "1": "T", "": "T" })
        colours: ({ "0": Theme.gold, "1": "#6E6790" })
    }

    BetArea {
        id: head
        x: 236
        y: 290
        width: 392
        height: 248
        name: root.manager.areaNames[0]
        label: root.manager.areaLabels[0]
        tone: "#C77A16"
        winner: root.lit.indexOf(0) >= 0
        green: winner
        onClicked: root.game.ClickedHead()
    }
    BetArea {
        id: tail
        x: 652
        y: 290
        width: 392
        height: 248
        name: root.manager.areaNames[1]
        label: root.manager.areaLabels[1]
        tone: "#4B4F9E"
        winner: root.lit.indexOf(1) >= 0
        green: winner
        onClicked: root.game.ClickedTail()
    }

    WheelBanners { game: root.game }
}
