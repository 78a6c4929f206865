import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Cards

// "DNT" and "DNTLocal": the dragon and the tiger beside their cards with the
// timer between, the last results below, and Dragon, Tie and Tiger to bet on.
RoundTable {
    id: root
    readonly property DragonTigerTable game: manager as DragonTigerTable
    readonly property DNTManager online: manager as DNTManager
    areas: [dragon, tiger, tie]
    historyShown: game.hasHistory
    onHistoryRequested: { online.ShowHistoryPrediction(); history.open() }

    Text {
        parent: root.overlay // under the title, at the window's edge
        x: 96
        y: 58
        visible: root.online !== null && root.online.gameid !== ""
        text: qsTr("Round %1").arg(root.online ? root.online.gameid : "")
        textFormat: Text.PlainText
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: 16
    }

    Icon { x: 338; y: 90; width: 120; height: 120; name: "dragonface" }
    TurningCard { x: 480; y: 84; code: root.game.dragonCard; accessibleName: qsTr("Dragon card") }
    TimerRing {
        x: 592
        y: 96
        seconds: root.manager.timertext
        full: root.game.hasHistory ? 20 : 15
    }
    TurningCard { x: 712; y: 84; code: root.game.tigerCard; accessibleName: qsTr("Tiger card") }
    Icon { x: 822; y: 90; width: 120; height: 120; name: "tiger" }

    WinStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 228
        codes: root.manager.lastwinning
        letters: ({ "0": "D", "1": "T", "2": "=" })
        colours: ({ "0": Theme.blue, "1": Theme.red, "2": Theme.green })
    }

    BetArea {
        id: dragon
        x: 236
        y: 282
        width: 300
        height: 250
        name: root.manager.areaNames[0]
        label: root.manager.areaLabels[0]
        tone: Theme.blue
        winner: root.manager.blinkArea === 0
        green: winner && root.manager.blinkGreen
        onClicked: root.game.ClickedDragon()
    }
    BetArea {
        id: tie
        x: 548
        y: 282
        width: 184
        height: 250
        name: root.manager.areaNames[2]
        label: root.manager.areaLabels[2]
        tone: Theme.green
        winner: root.manager.blinkArea === 2
        green: winner && root.manager.blinkGreen
        onClicked: root.game.ClickedTie()
    }
    BetArea {
        id: tiger
        x: 744
        y: 282
        width: 300
        height: 250
        name: root.manager.areaNames[1]
        label: root.manager.areaLabels[1]
        tone: Theme.red
        winner: root.manager.blinkArea === 1
        green: winner && root.manager.blinkGreen
        onClicked: root.game.ClickedTiger()
    }

    // The start and stop banners across the felt.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 372
        z: 40
        width: 560
        height: 76
        radius: 38
        visible: root.game.startBanner || root.game.stopBanner
        color: root.game.stopBanner ? "#EEB3203A" : "#EE16A56B"
        border.color: Theme.goldLight
        border.width: 3
        Accessible.role: Accessible.StaticText
        Accessible.name: bannerText.text
        Text {
            id: bannerText
            anchors.centerIn: parent
            text: root.game.stopBanner ? qsTr("STOP BETTING") : qsTr("PLACE YOUR BETS")
            color: "white"
            font.family: Theme.titleFont
            font.pixelSize: 36
            font.weight: Font.Black
        }
    }

    component TurningCard: Item {
        id: turning
        property string code
        property string accessibleName
        property real angle: root.game.turned ? 180 : 0
        width: 88
        height: 122
        Accessible.role: Accessible.Graphic
        Accessible.name: accessibleName + (card.faceUp ? " " + code : "")
        Behavior on angle { NumberAnimation { duration: 800 } }
        transform: Rotation {
            origin.x: turning.width / 2
            origin.y: turning.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: turning.angle
        }
        PlayingCard {
            id: card
            anchors.fill: parent
            code: turning.code
            faceUp: turning.angle >= 82.6 && turning.code !== ""
            transform: Scale { origin.x: card.width / 2; xScale: turning.angle >= 82.6 ? -1 : 1 }
        }
    }

    // The last twenty rounds and how they fell.
    PopupPanel {
        parent: root.overlay
        id: history
        title: qsTr("Last 20 rounds")
        panelWidth: 760
        panelHeight: 460
        readonly property var data: root.online ? root.online.history : ({})
        Column {
            x: 40
            y: 30
            spacing: 22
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
                        color: modelData === "0" ? Theme.blue : modelData === "1" ? Theme.red
                             : modelData === "2" ? Theme.green : Theme.raised
                        Text {
                            anchors.centerIn: parent
                            text: ({ "0": "D", "1": "T", "2": "=" })[parent.modelData] || "?"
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
                    width: parent.width * Math.min(100, history.data.tieShare || 0) / 100
                    height: parent.height
                    radius: 14
                    color: Theme.green
                }
                Rectangle {
                    width: parent.width * Math.min(100, history.data.dragonShare || 0) / 100
                    height: parent.height
                    radius: 14
                    color: Theme.blue
                }
            }
            Row {
                spacing: 40
                Repeater {
                    model: [qsTr("Dragon %1 · %2").arg(history.data.dragon || 0).arg(history.data.dragonText || "0%"),
                            qsTr("Tie %1 · %2").arg(history.data.tie || 0).arg(history.data.tieText || "0%"),
                            qsTr("Tiger %1 · %2").arg(history.data.tiger || 0).arg(history.data.tigerText || "100%")]
                    Text {
                        required property string modelData
                        text: modelData
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textBody
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
