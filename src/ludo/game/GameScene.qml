import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Ludo.Game

// "GameScene": the ludo board in portrait. Two seats above the board, two
// below, the own seat at the bottom left; the chat, the tip and the way out
// along the edges.
Item {
    id: root
    required property GameGUIController manager
    implicitWidth: 720
    implicitHeight: 1600
    // On a taller phone the header stays on top and the board with its seats
    // sits midway in what is left.
    readonly property real spare: Math.max(0, height - 1280) / 2

    // Where each corner's seat sits around the board.
    readonly property var seatPlaces: [Qt.point(24, 1012 + spare), Qt.point(24, 140 + spare),
        Qt.point(376, 140 + spare), Qt.point(376, 1012 + spare)]

    Backdrop { anchors.fill: parent }

    // The header: leave, the mode and the prizes at stake, share.
    Item {
        width: parent.width
        height: 110
        IconButton {
            x: 12
            y: 18
            label: "Leave"
            iconName: "back"
            enabled: !root.manager.leaving
            onClicked: root.manager.LeaveGame(false)
        }
        Column {
            x: 104
            y: 20
            Text {
                text: "Ludo"
                color: Theme.text
                font.family: Theme.titleFont
                font.pixelSize: Theme.textTitle
                font.bold: true
            }
            Text {
                text: root.manager.modeName
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textSmall
            }
        }
        Row {
            anchors.right: shareButton.left
            anchors.rightMargin: 8
            y: 26
            spacing: 10
            Repeater {
                model: root.manager.secondPrize ? [root.manager.firstPrize, root.manager.secondPrize]
                                                : [root.manager.firstPrize]
                Rectangle {
                    id: pill
                    required property string modelData
                    required property int index
                    width: prizeRow.implicitWidth + 28
                    height: 56
                    radius: 28
                    color: "#CC1B1340"
                    border.color: index === 0 ? Theme.goldLight : Theme.line
                    border.width: 2
                    Accessible.name: (index === 0 ? "First prize " : "Second prize ") + modelData
                    Row {
                        id: prizeRow
                        anchors.centerIn: parent
                        spacing: 6
                        Icon { width: 32; height: 32; name: pill.index === 0 ? "trophy" : "coin" }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: pill.modelData
                            color: Theme.goldLight
                            font.family: Theme.titleFont
                            font.pixelSize: Theme.textLarge
                            font.bold: true
                        }
                    }
                }
            }
        }
        IconButton {
            id: shareButton
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 18
            label: "Share"
            iconName: "share"
            onClicked: root.manager.ShareScreenShot()
        }
    }

    BoardArt {
        id: board
        x: 30
        y: 330 + root.spare
        width: 660
        height: 660
        lockedCorners: root.manager.homeLocks
    }
    Item {
        anchors.fill: board
        Repeater {
            model: root.manager.pawns
            LudoPawn {
                cell: board.cell
                tone: board.colours[modelData.corner]
                onChosen: (pawn) => root.manager.MakeMove(pawn)
            }
        }
    }

    Repeater {
        id: seats
        model: root.manager.seats
        SeatWidget {
            x: root.seatPlaces[modelData.corner].x
            y: root.seatPlaces[modelData.corner].y
            flipped: modelData.corner === 2 || modelData.corner === 3
            dice: root.manager.dice
            clock: root.manager.clock
            onTapped: (seat) => { if (!modelData.own) root.manager.ButtonClick(seat); else root.manager.ShowPlayerInfo(seat) }
            onRoll: root.manager.RollDice()
            onClockLow: (seat) => root.manager.clockLow(seat)
        }
    }
    function showBubble(seat: int, text: string, emoji: int) {
        const widget = seats.itemAt(seat) as SeatWidget
        if (widget)
            widget.showBubble(text, emoji)
    }
    Component.onCompleted: root.manager.bubble.connect(root.showBubble)

    // Until every board is up.
    Rectangle {
        anchors.centerIn: board
        width: 420
        height: 110
        radius: 26
        color: "#E61B1340"
        border.color: Theme.line
        visible: root.manager.waiting
        Text {
            anchors.centerIn: parent
            text: "Waiting for players…"
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textLarge
            font.bold: true
        }
    }

    // The bottom bar: chat and the tip of a player who has finished.
    Row {
        x: 24
        y: 1184 + root.spare
        spacing: 14
        AppButton {
            text: root.manager.chatButtonText
            iconName: "chat"
            variant: "primary"
            Accessible.name: root.manager.chatShown ? "Close chat" : "Chat"
            onClicked: root.manager.ShowHideChatWindow()
        }
        AppButton {
            text: "TIP"
            variant: "outline"
            visible: root.manager.tipButton
            onClicked: root.manager.TIPButton()
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1040 + root.spare
        width: 560
        height: 120
        radius: 24
        z: 40
        color: "#F21B1340"
        border.color: Theme.goldLight
        visible: root.manager.tipShown
        Text {
            anchors.fill: parent
            anchors.margins: 18
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "You have finished. Watch the others play on, or leave the table."
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
    }

    ChatWindow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 600 + root.spare
        z: 50
        visible: root.manager.chatShown
        phrases: root.manager.phrases
        emojiCount: root.manager.emojiCount
        onPhrase: (text) => root.manager.SendMessageEvent(text)
        onEmoji: (index) => root.manager.SendMessageEventEmoji(index)
    }

    PlayerInfoPanel {
        player: root.manager.playerInfo
        onClosed: root.manager.HidePlayerInfo()
    }
    FinishWindow {
        finish: root.manager.finish
        leaving: root.manager.leaving
        onLeave: root.manager.LeaveGame(true)
    }
}
