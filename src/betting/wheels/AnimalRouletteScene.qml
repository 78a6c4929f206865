import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Wheels

// "Animal Roullete": eight animals inside a ring of 24 lights.
RoundTable {
    id: root
    readonly property AnimalRouletteManager game: manager as AnimalRouletteManager
    readonly property var lit: game.lit
    readonly property var icons: ["tiger", "snake", "shark", "wolf", "leopard", "bear", "whale", "lion"]
    readonly property var tones: ["#C77A16", "#2E8B3A", "#2E6BB8", "#6E6790", "#B8862E", "#7A4A2A", "#2E8BB8", "#B8412E"]
    areas: [a0, a1, a2, a3, a4, a5, a6, a7]
    historyShown: false
    // The chips gather at the light that stopped.
    collectAt: game.light >= 0 ? ring.mapToItem(root.tableTop, ring.pointAt(game.light / 24).x, ring.pointAt(game.light / 24).y)
                               : Qt.point(640, 150)

    LightRing {
        id: ring
        x: 238
        y: 92
        width: 804
        height: 456
        lit: root.game.light
        icons: root.icons
    }
    TimerRing {
        x: 286
        y: 138
        seconds: root.manager.timertext
    }
    WinStrip {
        x: 396
        y: 172
        cells: 12
        codes: root.manager.lastwinning
        letters: ({ "1": "T", "2": "S", "3": "Sh", "4": "W", "5": "C", "6": "B", "7": "Wh", "8": "L" })
        colours: ({ "1": root.tones[0], "2": root.tones[1], "3": root.tones[2], "4": root.tones[3],
                    "5": root.tones[4], "6": root.tones[5], "7": root.tones[6], "8": root.tones[7] })
    }

    component Animal: BetArea {
        id: animal
        required property int index
        x: 300 + (index % 4) * 172
        y: index < 4 ? 240 : 372
        width: 162
        height: 122
        compact: true
        nameSize: 20
        name: root.manager.areaNames[index]
        label: root.manager.areaLabels[index]
        tone: root.tones[index]
        winner: root.lit.indexOf(index) >= 0
        green: winner
        onClicked: root.game.placebet(String(index + 1))
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            width: 50
            height: 50
            opacity: 0.85
            name: root.icons[animal.index]
        }
    }
    Animal { id: a0; index: 0 }
    Animal { id: a1; index: 1 }
    Animal { id: a2; index: 2 }
    Animal { id: a3; index: 3 }
    Animal { id: a4; index: 4 }
    Animal { id: a5; index: 5 }
    Animal { id: a6; index: 6 }
    Animal { id: a7; index: 7 }

    WheelBanners { game: root.game }
}
