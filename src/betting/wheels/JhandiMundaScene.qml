import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Wheels

// "JhundiMunda": six faces in two rows; the round's dice are thrown from the
// cup above the clock onto the rows of the faces they show.
RoundTable {
    id: root
    readonly property JMSocket game: manager as JMSocket
    readonly property var lit: game.lit
    readonly property var icons: ["heart", "spade", "diamond", "club", "crown", "flag"]
    readonly property var tones: [Theme.red, "#3B3B52", "#D0406A", "#2E6B4A", "#C77A16", Theme.blue]
    readonly property point spawn: Qt.point(560, 150)
    areas: [a0, a1, a2, a3, a4, a5]
    historyShown: false

    // The cup the dice come from.
    Rectangle {
        id: cup
        x: 520
        y: 104
        width: 84
        height: 92
        radius: 24
        border.color: "#F5D27A"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#A0522D" }
            GradientStop { position: 1; color: "#5A2A10" }
        }
        Icon { anchors.centerIn: parent; width: 46; height: 46; name: "dice" }
    }
    TimerRing {
        x: 660
        y: 102
        seconds: root.manager.timertext
    }
    WinStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        codes: root.manager.lastwinning
        letters: ({ "1": "♥", "2": "♠", "3": "♦", "4": "♣", "5": "F", "6": "⚑" })
        colours: ({ "1": Theme.red, "2": "#3B3B52", "3": "#D0406A", "4": "#2E6B4A", "5": "#C77A16", "6": Theme.blue })
    }

    component Face: BetArea {
        id: face
        required property int index
        x: 236 + (index % 3) * 272
        y: index < 3 ? 258 : 408
        width: 264
        height: 144
        name: root.manager.areaNames[index]
        label: root.manager.areaLabels[index]
        tone: root.tones[index]
        nameSize: 22
        compact: true
        winner: root.lit.indexOf(index) >= 0
        green: winner
        onClicked: root.game.placebet(String(index + 1))
        Icon {
            x: 14
            y: 4
            width: 28
            height: 28
            name: root.icons[face.index]
        }
        // The row the dice of this face land on, below the chips.
        Row {
            id: row
            x: 38
            y: 108
            spacing: 4
            Repeater {
                model: 6
                Rectangle {
                    width: 28
                    height: 28
                    radius: 6
                    color: "#33000000"
                    border.color: "#55FFFFFF"
                }
            }
        }
        function slotPoint(slot) {
            return mapToItem(root.tableTop, row.x + slot * 32, row.y)
        }
    }
    Face { id: a0; index: 0 }
    Face { id: a1; index: 1 }
    Face { id: a2; index: 2 }
    Face { id: a3; index: 3 }
    Face { id: a4; index: 4 }
    Face { id: a5; index: 5 }

    // The dice in flight and at rest, above the chips.
    Repeater {
        model: root.game.dice
        SymbolDie {
            id: die
            required property var modelData
            required property int index
            readonly property bool down: index < root.game.landed
            readonly property point goal: root.areas[modelData.face - 1].slotPoint(modelData.slot)
            z: 30
            face: modelData.face
            width: 28
            height: 28
            x: down ? goal.x : root.spawn.x
            y: down ? goal.y : root.spawn.y
            scale: down ? 1 : 0.2
            opacity: index <= root.game.landed ? 1 : 0
            Behavior on x { NumberAnimation { duration: 200 } }
            Behavior on y { NumberAnimation { duration: 200 } }
            Behavior on scale { NumberAnimation { duration: 200 } }
            SequentialAnimation on rotation {
                running: !die.down
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 360; duration: 400 }
            }
        }
    }

    // "Place your bets" as betting opens.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        z: 50
        width: 340
        height: 60
        radius: 30
        visible: root.game.placeBanner
        color: "#EE0F5A3A"
        border.color: Theme.goldLight
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: qsTr("Place your bets")
            color: "white"
            font.family: Theme.titleFont
            font.pixelSize: 28
            font.weight: Font.Black
        }
    }
}
