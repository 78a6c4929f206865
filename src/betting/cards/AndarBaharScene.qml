import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Cards

// "AndarBahar_NewSecene": the joker in the middle, Andar on the left, Bahar on
// the right; at the round's end the cards fall on both sides in turn.
RoundTable {
    id: root
    readonly property AndarBaharSocketConnection game: manager as AndarBaharSocketConnection
    areas: [andar, bahar]
    onHistoryRequested: { game.ShowHistoryPrediction(); history.open() }

    // The deck and the joker.
    PlayingCard {
        id: deck
        x: 470
        y: 104
        width: 78
        height: 110
        faceUp: false
    }
    Rectangle {
        x: 484
        y: 98
        width: 78
        height: 110
        radius: 8
        color: "#B3203A"
        border.color: "white"
        border.width: 3
        z: -1
    }
    Item {
        id: jokerSlot
        x: 722
        y: 100
        width: 82
        height: 116
        PlayingCard {
            id: joker
            anchors.fill: parent
            code: root.game.joker
            faceUp: root.game.joker !== ""
            transform: Scale { id: flip; origin.x: joker.width / 2; xScale: 1 }
        }
        readonly property int flips: root.game.jokerFlips
        onFlipsChanged: flipAnimation.restart()
        SequentialAnimation {
            id: flipAnimation
            NumberAnimation { target: flip; property: "xScale"; to: 0; duration: 150 }
            NumberAnimation { target: flip; property: "xScale"; to: 1; duration: 150 }
        }
        Text {
            anchors.top: parent.bottom
            anchors.topMargin: 2
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("JOKER")
            color: Theme.goldLight
            font.family: Theme.titleFont
            font.pixelSize: 18
            font.weight: Font.Bold
        }
    }
    TimerRing {
        x: 592
        y: 108
        seconds: root.manager.timertext
    }

    WinStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 238
        codes: root.manager.lastwinning
        letters: ({ "0": "A", "1": "B" })
        colours: ({ "0": Theme.blue, "1": Theme.red })
    }

    BetArea {
        id: andar
        x: 236
        y: 290
        width: 396
        height: 250
        name: root.manager.areaNames[0]
        label: root.manager.areaLabels[0]
        tone: Theme.blue
        winner: root.manager.blinkArea === 0
        green: winner && root.manager.blinkGreen
        onClicked: root.game.ClickedAndar()
    }
    BetArea {
        id: bahar
        x: 648
        y: 290
        width: 396
        height: 250
        name: root.manager.areaNames[1]
        label: root.manager.areaLabels[1]
        tone: Theme.red
        winner: root.manager.blinkArea === 1
        green: winner && root.manager.blinkGreen
        onClicked: root.game.ClickedBahar()
    }

    // The dealt cards: from the deck in turn to each side, so that the last
    // one, the joker's match, lands on the winning side; all within 2.5 s.
    function dealSide(index, count, winning) {
        const onWinner = (count - 1 - index) % 2 === 0
        return onWinner === (winning === "0") ? 0 : 1
    }
    function dealPoint(index, count, winning) {
        const side = dealSide(index, count, winning)
        return Qt.point((side === 0 ? andar.x : bahar.x) + 20 + (Math.floor(index / 2) % 12) * 30, andar.y + 50)
    }
    Repeater {
        model: root.game.dealt
        CardFlight {
            id: dealtCard
            required property string modelData
            required property int index
            readonly property int count: root.game.dealt.length
            readonly property int spacing: Math.min(1000, (2500 - duration) / Math.max(1, count))
            readonly property point goal: root.dealPoint(index, count, root.game.winning)
            code: modelData
            faceUp: true
            duration: 600
            easing: Easing.OutCubic
            turn: -25
            width: 56
            height: 78
            z: 30 + index
            x: deck.x
            y: deck.y
            Timer {
                interval: dealtCard.spacing * dealtCard.index + 1
                running: true
                onTriggered: {
                    dealtCard.keep = true
                    Shell.click()
                    dealtCard.fly(Qt.point(deck.x, deck.y), dealtCard.goal)
                }
            }
        }
    }
    // The last round's cards, when the next round opens first, fly back and vanish.
    Repeater {
        model: root.game.returning
        PlayingCard {
            id: back
            required property string modelData
            required property int index
            readonly property point from: root.dealPoint(index, root.game.returning.length, root.game.winning)
            code: modelData
            width: 56
            height: 78
            z: 30 + index
            Component.onCompleted: {
                x = from.x
                y = from.y
                home.start()
            }
            ParallelAnimation {
                id: home
                NumberAnimation { target: back; property: "x"; to: deck.x; duration: 500; easing.type: Easing.InCubic }
                NumberAnimation { target: back; property: "y"; to: deck.y; duration: 500; easing.type: Easing.InCubic }
                NumberAnimation { target: back; property: "opacity"; to: 0; duration: 500 }
            }
        }
    }

    // The history panel: how the last twenty rounds fell.
    PopupPanel {
        parent: root.overlay
        id: history
        title: qsTr("Last 20 rounds")
        panelWidth: 760
        panelHeight: 440
        readonly property var data: root.game.history
        Column {
            x: 40
            y: 30
            spacing: 24
            Flow {
                width: 680
                spacing: 8
                Repeater {
                    model: history.data.cells || []
                    Rectangle {
                        required property string modelData
                        width: 48
                        height: 48
                        radius: 24
                        color: modelData === "0" ? Theme.blue : modelData === "1" ? Theme.red : Theme.raised
                        Text {
                            anchors.centerIn: parent
                            text: parent.modelData === "0" ? "A" : parent.modelData === "1" ? "B" : "?"
                            color: "white"
                            font.family: Theme.bodyFont
                            font.pixelSize: Theme.textBody
                            font.weight: Font.Bold
                        }
                    }
                }
            }
            Rectangle {
                width: 680
                height: 28
                radius: 14
                color: Theme.red
                Rectangle {
                    width: parent.width * Math.min(100, history.data.andarShare || 0) / 100
                    height: parent.height
                    radius: 14
                    color: Theme.blue
                }
            }
            Row {
                spacing: 40
                Text {
                    text: qsTr("Andar %1 · %2").arg(history.data.andar || 0).arg(history.data.andarText || "0%")
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    font.weight: Font.DemiBold
                }
                Text {
                    text: qsTr("Bahar %1 · %2").arg(history.data.bahar || 0).arg(history.data.baharText || "0%")
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
