import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Prediction

// "ColorVerticle": the timed colour rooms in portrait. Rooms on top, the
// period and its clock, the fifteen bets, then the two history tabs.
Item {
    id: root
    required property RoundClient manager
    readonly property CPV_Socket_Manager game: manager as CPV_Socket_Manager
    readonly property var rooms: [{ mode: 0, label: "30 Sec" }, { mode: 1, label: "1 Min" },
                                  { mode: 3, label: "3 Min" }, { mode: 5, label: "5 Min" }]
    readonly property var numberTones: [[Theme.red, Theme.violet], [Theme.green], [Theme.red], [Theme.green],
        [Theme.red], [Theme.green, Theme.violet], [Theme.red], [Theme.green], [Theme.red], [Theme.green]]
    readonly property var stripTones: [["green"], ["red"], ["green", "violet"], ["red", "violet"]]
    implicitWidth: 720
    implicitHeight: 1600 // A taller phone shows more of the history.

    Backdrop { anchors.fill: parent }

    RoomHeader {
        id: header
        width: parent.width
        game: root.game
    }

    // The rooms.
    Row {
        id: roomRow
        x: 20
        y: 190
        spacing: 12
        Repeater {
            model: root.rooms
            AbstractButton {
                id: roomButton
                required property var modelData
                readonly property bool chosen: root.game.gamemode === modelData.mode
                width: 160
                height: 96
                Accessible.name: "Room " + modelData.label
                onClicked: { Shell.click(); root.game.changetime(modelData.mode) }
                background: Rectangle {
                    radius: 20
                    border.width: 2
                    border.color: roomButton.chosen ? Theme.goldLight : Theme.line
                    gradient: Gradient {
                        GradientStop { position: 0; color: roomButton.chosen ? Theme.goldLight : Theme.raised }
                        GradientStop { position: 1; color: roomButton.chosen ? Theme.gold : Theme.surface }
                    }
                }
                contentItem: Column {
                    spacing: 2
                    TintedIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "clock"
                        width: 30
                        height: 30
                        color: roomButton.chosen ? Theme.ink : Theme.muted
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: roomButton.modelData.label
                        color: roomButton.chosen ? Theme.ink : Theme.text
                        font.family: Theme.titleFont
                        font.pixelSize: 26
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    RoomClock {
        id: clock
        x: 20
        y: 304
        width: 680
        height: 150
        game: root.game
        stripTones: root.stripTones
    }

    // The bets.
    Item {
        id: bets
        x: 20
        y: 474
        width: 680
        height: 440
        Row {
            spacing: 14
            RoomBetButton { width: 217; height: 90; name: "Green"; nameSize: 30; tones: [Theme.green]; marker: root.game.markers["10"] ?? ""; onClicked: root.game.bet("10") }
            RoomBetButton { width: 217; height: 90; name: "Violet"; nameSize: 30; tones: [Theme.violet]; marker: root.game.markers["11"] ?? ""; onClicked: root.game.bet("11") }
            RoomBetButton { width: 217; height: 90; name: "Red"; nameSize: 30; tones: [Theme.red]; marker: root.game.markers["12"] ?? ""; onClicked: root.game.bet("12") }
        }
        Grid {
            y: 112
            columns: 5
            columnSpacing: 20
            rowSpacing: 18
            Repeater {
                model: 10
                RoomBetButton {
                    required property int index
                    width: 120
                    height: 110
                    round: true
                    name: String(index)
                    nameSize: 46
                    tones: root.numberTones[index]
                    lit: root.game.highlight === index
                    marker: root.game.markers[String(index)] ?? ""
                    onClicked: root.game.bet(String(index))
                }
            }
        }
        Row {
            y: 358
            spacing: 20
            RoomBetButton { width: 330; height: 82; name: "Big"; nameSize: 30; tones: [Theme.gold]; marker: root.game.markers["15"] ?? ""; onClicked: root.game.bet("15") }
            RoomBetButton { width: 330; height: 82; name: "Small"; nameSize: 30; tones: [Theme.blue]; marker: root.game.markers["16"] ?? ""; onClicked: root.game.bet("16") }
        }
        // The last five seconds of betting.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -8
            radius: Theme.radius
            visible: root.game.countdownShown
            color: "#CC0C0920"
            MouseArea { anchors.fill: parent }
            Text {
                anchors.centerIn: parent
                text: root.game.seconds
                color: Theme.goldLight
                font.family: Theme.titleFont
                font.pixelSize: 240
                font.weight: Font.Bold
                style: Text.Outline
                styleColor: Theme.gold
            }
        }
    }

    RoomHistory {
        x: 20
        y: 934
        width: 680
        height: root.height - y - 16
        history: root.game.history
    }

    // The banner between rounds and at a round's opening.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 640
        width: 520
        height: 84
        radius: 42
        z: 30
        visible: root.game.bannerShown || root.manager.waiting
        color: "#E61A1030"
        border.color: Theme.goldLight
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: root.game.bannerShown ? qsTr("Place your bets") : qsTr("Waiting for the next round")
            color: root.game.bannerShown ? Theme.green : Theme.goldText
            font.family: Theme.titleFont
            font.pixelSize: 32
            font.weight: Font.Bold
        }
    }

    // A refusal of the bet panel's confirm.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 560
        z: 120
        width: Math.min(640, note.implicitWidth + 48)
        height: note.implicitHeight + 36
        radius: 24
        visible: root.game.toastImage !== ""
        color: Theme.red
        Text {
            id: note
            anchors.centerIn: parent
            width: Math.min(592, implicitWidth)
            text: root.game.toastImage
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
        }
    }

    RoomBetPanel { game: root.game }
    RoomResultPanel { result: root.game.result }
    BetDetailsPanel { history: root.game.history }
}
