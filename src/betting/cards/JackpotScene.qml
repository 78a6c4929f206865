import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Cards

// "JackPotTeenPatti": three cards beside the clock, the jackpot and its last
// big winner on either side, and the six kinds of hand to bet on below.
RoundTable {
    id: root
    readonly property JPTSocketManager game: manager as JPTSocketManager
    readonly property var lit: game.highlighted
    readonly property var kinds: [Theme.blue, Theme.violet, Theme.green, "#C77A16", Theme.red, "#B8338E"]
    areas: [kind0, kind1, kind2, kind3, kind4, kind5]
    onlineShown: false // no crowd plays here

    component Plaque: Rectangle {
        property string title
        width: 190
        height: 230
        radius: 22
        color: "#AA120C2C"
        border.color: Theme.goldLight
        border.width: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            text: parent.title
            color: Theme.goldLight
            font.family: Theme.titleFont
            font.pixelSize: 20
            font.weight: Font.Bold
        }
    }

    Plaque {
        x: 96
        y: 150
        title: qsTr("BIG WINNER")
        Avatar {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            size: 96
            source: root.game.bigWinnerPicture
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 162
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.game.bigWinnerName === "" ? "–" : root.game.bigWinnerName
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
        }
    }
    Plaque {
        x: 994
        y: 150
        title: qsTr("JACKPOT")
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            width: 84
            height: 84
            name: "slot"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 156
            text: root.game.jackpot === "" ? "0" : root.game.jackpot
            textFormat: Text.PlainText
            color: Theme.goldText
            font.family: Theme.titleFont
            font.pixelSize: 30
            font.weight: Font.Black
            Accessible.name: qsTr("Jackpot %1").arg(text)
        }
    }

    Row {
        anchors.right: clock.left
        anchors.rightMargin: 30
        y: 108
        spacing: 10
        Repeater {
            model: 3
            CardHolder {
                required property int index
                code: root.game.faces[index] || ""
                flips: root.game.flips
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
        cells: 10
        codes: root.manager.lastwinning
        letters: ({ "1": "H", "2": "P", "3": "C", "4": "S", "5": "PS", "6": "T" })
        colours: ({ "1": root.kinds[0], "2": root.kinds[1], "3": root.kinds[2], "4": root.kinds[3],
                    "5": root.kinds[4], "6": root.kinds[5] })
    }

    component Kind: BetArea {
        id: kind
        required property int index
        x: 300 + (index % 3) * 232
        y: 276 + Math.floor(index / 3) * 138
        width: 220
        height: 130
        name: root.manager.areaNames[index]
        label: root.manager.areaLabels[index]
        nameSize: 22
        tone: root.kinds[index]
        winner: root.lit.indexOf(index) >= 0
        green: winner
        onClicked: {
            if (root.game.betOpen)
                box.restart()
            root.game.placebet(String(index + 1))
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 54
            text: qsTr("Total %1").arg(root.game.totals[kind.index] || "0")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }
        SequentialAnimation {
            id: box
            NumberAnimation { target: kind; property: "scale"; to: 1.06; duration: 120 }
            NumberAnimation { target: kind; property: "scale"; to: 1; duration: 160 }
        }
    }
    Kind { id: kind0; index: 0 }
    Kind { id: kind1; index: 1 }
    Kind { id: kind2; index: 2 }
    Kind { id: kind3; index: 3 }
    Kind { id: kind4; index: 4 }
    Kind { id: kind5; index: 5 }
}
