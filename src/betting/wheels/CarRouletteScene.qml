import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Wheels

// "CarRoullete": eight cars inside a track lined with 24 lights; a car laps
// the track and stops at the winner's emblem.
RoundTable {
    id: root
    readonly property CarRouletteManager game: manager as CarRouletteManager
    readonly property var lit: game.lit
    readonly property var marks: ["TY", "MH", "AU", "BW", "MC", "PO", "LB", "FE"]
    readonly property var tones: ["#B8412E", "#7A4A2A", "#6E6790", "#2E6BB8", "#3B3B52", "#B8862E", "#2E8B3A", "#C2182E"]
    areas: [a0, a1, a2, a3, a4, a5, a6, a7]
    historyShown: false
    // The chips pass through the winning car's emblem.
    collectAt: game.winner >= 0 ? root.areas[game.winner].emblemCentre() : Qt.point(640, 150)

    LightRing {
        id: ring
        x: 238
        y: 92
        width: 804
        height: 456
        lit: root.game.light
        icons: []
        // The emblems mark where each car waits on the track.
        Repeater {
            model: 8
            Emblem {
                required property int index
                readonly property point at: ring.pointAt((index + 0.5) / 8)
                x: at.x - width / 2
                y: at.y - height / 2
                size: 32
                mark: root.marks[index]
                tone: root.tones[index]
            }
        }
        // The car.
        Item {
            id: car
            property real laps: 0
            readonly property point at: ring.pointAt(laps)
            readonly property point ahead: ring.pointAt(laps + 0.002)
            visible: root.game.carShown
            x: at.x - 26
            y: at.y - 26
            width: 52
            height: 52
            z: 5
            // The picture faces left; it turns with the track.
            Icon {
                anchors.fill: parent
                name: "car"
                readonly property real dx: car.ahead.x - car.at.x
                readonly property real dy: car.ahead.y - car.at.y
                mirror: dx > Math.abs(dy)
                rotation: Math.abs(dy) > Math.abs(dx) ? (dy > 0 ? -90 : 90) : 0
            }
            readonly property int drives: root.game.carDrives
            onDrivesChanged: {
                drive.stop()
                laps = 0
                drive.to = root.game.carLaps
                drive.duration = root.game.carLaps * 1000
                drive.start()
            }
            NumberAnimation { id: drive; target: car; property: "laps"; easing.type: Easing.Linear }
        }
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
        cellWidth: 40
        codes: root.manager.lastwinning
        letters: ({ "1": "TY", "2": "MH", "3": "AU", "4": "BW", "5": "MC", "6": "PO", "7": "LB", "8": "FE" })
        colours: ({ "1": root.tones[0], "2": root.tones[1], "3": root.tones[2], "4": root.tones[3],
                    "5": root.tones[4], "6": root.tones[5], "7": root.tones[6], "8": root.tones[7] })
    }

    component Emblem: Rectangle {
        property int size: 40
        property string mark
        property color tone
        width: size
        height: size
        radius: size / 2
        border.color: Theme.goldLight
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(tone, 1.4) }
            GradientStop { position: 1; color: tone }
        }
        Text {
            anchors.centerIn: parent
            text: parent.mark
            color: "white"
            font.family: Theme.titleFont
            font.pixelSize: Math.round(parent.size * 0.4)
            font.weight: Font.Black
        }
    }
    component Car: BetArea {
        id: area
        required property int index
        x: 300 + (index % 4) * 172
        y: index < 4 ? 240 : 372
        width: 162
        height: 122
        compact: true
        nameSize: 19
        name: root.manager.areaNames[index]
        label: root.manager.areaLabels[index]
        tone: root.tones[index]
        winner: root.lit.indexOf(index) >= 0
        green: winner
        onClicked: root.game.placebet(String(index + 1))
        function emblemCentre() {
            return emblem.mapToItem(root.tableTop, emblem.width / 2, emblem.height / 2)
        }
        Emblem {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
            size: 46
            mark: root.marks[area.index]
            tone: Qt.darker(root.tones[area.index], 1.3)
        }
    }
    Car { id: a0; index: 0 }
    Car { id: a1; index: 1 }
    Car { id: a2; index: 2 }
    Car { id: a3; index: 3 }
    Car { id: a4; index: 4 }
    Car { id: a5; index: 5 }
    Car { id: a6; index: 6 }
    Car { id: a7; index: 7 }

    WheelBanners { game: root.game }
}
