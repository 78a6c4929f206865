import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Prediction

// "Color_Prediction": the wheel on the left, the ten numbers and the three
// colours on the right; the coins of every winning code fly to the player.
RoundTable {
    id: root
    readonly property CPSocketManager game: manager as CPSocketManager
    readonly property var codeColours: ({
        "0": Theme.violet, "1": Theme.red, "2": Theme.green, "3": Theme.red, "4": Theme.green, "5": Theme.violet,
        "6": Theme.green, "7": Theme.red, "8": Theme.green, "9": Theme.red,
        "10": Theme.green, "11": Theme.violet, "12": Theme.red })
    readonly property var codeNames: ({ "10": "Green", "11": "Violet", "12": "Red" })
    areas: [n0, n1, n2, n3, n4, n5, n6, n7, n8, n9, green, violet, red]
    chipColours: [0, 1, 2, 3, 4]
    coinSize: 30
    bannerShown: game.bannerShown || manager.waiting
    onHistoryRequested: if (game.showhistory()) results.open()

    ColourWheel {
        x: 250
        y: 160
        width: 280
        height: 280
        winning: root.game.wheelWinning
        spinning: root.game.wheelSpinning
        highlight: root.game.wheelHighlight
        seconds: root.manager.timertext
    }
    WinStrip {
        x: 560
        y: 100
        codes: root.manager.lastwinning
        cells: 13
        // Each slot shows its code's colour and the code itself.
        letters: ({ "0": "0", "1": "1", "2": "2", "3": "3", "4": "4", "5": "5", "6": "6", "7": "7", "8": "8",
                    "9": "9", "10": "10", "11": "11", "12": "12" })
        colours: root.codeColours
    }

    Grid {
        x: 560
        y: 150
        columns: 5
        spacing: 8
        PocketArea { id: n0; width: 96; height: 112; name: "0"; tones: [Theme.green, Theme.violet]; lit: root.manager.blinkArea === 0 && root.manager.blinkGreen; onClicked: root.manager.tapArea(0) }
        PocketArea { id: n1; width: 96; height: 112; name: "1"; tones: [Theme.red]; lit: root.manager.blinkArea === 1 && root.manager.blinkGreen; onClicked: root.manager.tapArea(1) }
        PocketArea { id: n2; width: 96; height: 112; name: "2"; tones: [Theme.green]; lit: root.manager.blinkArea === 2 && root.manager.blinkGreen; onClicked: root.manager.tapArea(2) }
        PocketArea { id: n3; width: 96; height: 112; name: "3"; tones: [Theme.red]; lit: root.manager.blinkArea === 3 && root.manager.blinkGreen; onClicked: root.manager.tapArea(3) }
        PocketArea { id: n4; width: 96; height: 112; name: "4"; tones: [Theme.green]; lit: root.manager.blinkArea === 4 && root.manager.blinkGreen; onClicked: root.manager.tapArea(4) }
        PocketArea { id: n5; width: 96; height: 112; name: "5"; tones: [Theme.red, Theme.violet]; lit: root.manager.blinkArea === 5 && root.manager.blinkGreen; onClicked: root.manager.tapArea(5) }
        PocketArea { id: n6; width: 96; height: 112; name: "6"; tones: [Theme.green]; lit: root.manager.blinkArea === 6 && root.manager.blinkGreen; onClicked: root.manager.tapArea(6) }
        PocketArea { id: n7; width: 96; height: 112; name: "7"; tones: [Theme.red]; lit: root.manager.blinkArea === 7 && root.manager.blinkGreen; onClicked: root.manager.tapArea(7) }
        PocketArea { id: n8; width: 96; height: 112; name: "8"; tones: [Theme.green]; lit: root.manager.blinkArea === 8 && root.manager.blinkGreen; onClicked: root.manager.tapArea(8) }
        PocketArea { id: n9; width: 96; height: 112; name: "9"; tones: [Theme.red]; lit: root.manager.blinkArea === 9 && root.manager.blinkGreen; onClicked: root.manager.tapArea(9) }
    }
    Row {
        x: 560
        y: 390
        spacing: 8
        PocketArea { id: green; width: 165; height: 104; name: "GREEN"; nameSize: 30; tones: [Theme.green]; lit: root.manager.blinkArea === 10 && root.manager.blinkGreen; onClicked: root.manager.tapArea(10) }
        PocketArea { id: violet; width: 166; height: 104; name: "VIOLET"; nameSize: 30; tones: [Theme.violet]; lit: root.manager.blinkArea === 11 && root.manager.blinkGreen; onClicked: root.manager.tapArea(11) }
        PocketArea { id: red; width: 165; height: 104; name: "RED"; nameSize: 30; tones: [Theme.red]; lit: root.manager.blinkArea === 12 && root.manager.blinkGreen; onClicked: root.manager.tapArea(12) }
    }

    ResultsPanel {
        id: results
        parent: root.overlay
        codes: root.manager.lastwinning
        colours: root.codeColours
        names: root.codeNames
        onFinished: {}
    }
}
