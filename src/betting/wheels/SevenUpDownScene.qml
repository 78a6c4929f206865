import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Wheels

// "New7UPDown": the dice jar beside the clock, down, seven and up side by side.
RoundTable {
    id: root
    readonly property SevenUpDownManager game: manager as SevenUpDownManager
    readonly property var lit: game.lit
    areas: [down, up, seven]
    historyShown: false

    DiceJar {
        x: 446
        y: 70
        width: 200
        height: 160
        state_: root.game.jar
        dice: root.game.dice
    }
    TimerRing {
        x: 700
        y: 113
        seconds: root.manager.timertext
    }
    WinStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        cellWidth: 52
        cells: 12
        codes: root.manager.lastwinning
        letters: ({ "0": "0-6", "1": "8-12", "2": "7" })
        colours: ({ "0": Theme.blue, "1": Theme.red, "2": Theme.green })
    }

    component Side: BetArea {
        required property int index
        width: 262
        height: 248
        y: 292
        name: root.manager.areaNames[index]
        label: root.manager.areaLabels[index]
        winner: root.lit.indexOf(index) >= 0
        green: winner
        nameSize: 44
    }
    Side { id: down; index: 0; x: 236; tone: Theme.blue; onClicked: root.game.ClickedSeveDown() }
    Side { id: seven; index: 2; x: 509; tone: Theme.green; onClicked: root.game.ClickedTie() }
    Side { id: up; index: 1; x: 782; tone: Theme.red; onClicked: root.game.ClickedSevenUp() }

    WheelBanners { game: root.game }
}
