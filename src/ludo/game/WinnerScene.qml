import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Game

// "WinnerScene": the two players face to face after a two-player match, the
// winner crowned and glowing, the prize, quick phrases and the rematch.
Item {
    id: root
    required property WinnerControllerScript manager
    width: 720
    height: 1280

    readonly property int outcome: manager.outcome
    readonly property bool iWon: outcome === WinnerControllerScript.Won
    readonly property bool draw: outcome === WinnerControllerScript.Draw

    Backdrop { anchors.fill: parent }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        spacing: 12
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170
            height: 170
            name: "trophy"
            opacity: root.iWon || root.draw ? 1 : 0.45
            SequentialAnimation on rotation {
                loops: Animation.Infinite
                running: root.iWon
                NumberAnimation { to: 6; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: -6; duration: 1400; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: 700; easing.type: Easing.InOutSine }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.draw ? "It's a draw" : root.iWon ? "You won!" : "You lost"
            color: root.iWon || root.draw ? Theme.goldLight : Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 64
            font.bold: true
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: prizeRow.implicitWidth + 48
            height: 72
            radius: 36
            color: "#CC1B1340"
            border.color: Theme.goldLight
            border.width: 2
            Accessible.name: "Prize " + root.manager.prizeText
            Row {
                id: prizeRow
                anchors.centerIn: parent
                spacing: 10
                Icon { width: 44; height: 44; name: "coin" }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.manager.prizeText
                    color: Theme.goldLight
                    font.family: Theme.titleFont
                    font.pixelSize: 40
                    font.bold: true
                }
            }
        }
    }

    // One player; the winner's picture glows.
    component Side: Item {
        id: side
        required property var seatData
        required property int side
        readonly property alias widget: seat
        y: 560
        width: seat.width
        height: 230
        Rectangle {
            x: (side.side === 0 ? 29 : seat.width - 141) + 56 - width / 2
            y: 56 - height / 2
            width: 136
            height: 136
            radius: 68
            color: "#33FFD66B"
            border.color: Theme.goldLight
            border.width: 6
            visible: side.seatData.place === 1
            SequentialAnimation on scale {
                loops: Animation.Infinite
                NumberAnimation { from: 0.9; to: 1.12; duration: 900; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0.9; duration: 900; easing.type: Easing.InQuad }
            }
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation { from: 0.9; to: 0.25; duration: 900 }
                NumberAnimation { to: 0.9; duration: 900 }
            }
        }
        SeatWidget {
            id: seat
            modelData: side.seatData
            index: side.side
            flipped: side.side === 1
            lingering: true
            onBubbleTapped: side.side === 0 ? root.manager.hideMyMessageBubble() : root.manager.hideOppoMessageBubble()
        }
        Text {
            x: side.side === 0 ? 0 : seat.width - width
            y: 156
            width: 220
            horizontalAlignment: side.side === 0 ? Text.AlignLeft : Text.AlignRight
            text: side.seatData.name
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            font.bold: true
        }
    }
    Side {
        id: mine
        x: 30
        side: 0
        seatData: ({ name: root.manager.myName, fullName: root.manager.myName, avatar: root.manager.myAvatar,
                     colour: "#FFA300", place: root.iWon || root.draw ? 1 : 2, left: false, own: true, turn: false })
    }
    Side {
        id: theirs
        x: root.width - 30 - width
        side: 1
        seatData: ({ name: root.manager.oppoName, fullName: root.manager.oppoName, avatar: root.manager.oppoAvatar,
                     colour: "#0056FF", place: root.iWon && !root.draw ? 2 : 1, left: false, own: false, turn: false })
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 600
        text: "VS"
        color: Theme.muted
        font.family: Theme.titleFont
        font.pixelSize: 48
        font.bold: true
    }
    // A bubble stays until its text goes; a new text pops it again.
    property var shownBubbles: ["", ""]
    function showBubble(side: int, text: string) {
        if (shownBubbles[side] === text)
            return
        const shown = shownBubbles.slice()
        shown[side] = text
        shownBubbles = shown
        const widget = side === 0 ? mine.widget : theirs.widget
        if (text.length > 0)
            widget.showBubble(text, -1)
        else
            widget.hideBubble()
    }
    function syncBubbles() {
        showBubble(0, manager.myBubble)
        showBubble(1, manager.oppoBubble)
    }
    Component.onCompleted: {
        root.manager.bubblesChanged.connect(root.syncBubbles)
        syncBubbles()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 850
        spacing: 18
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            variant: "gold"
            text: "Rematch"
            visible: root.manager.rematchShown
            onClicked: root.manager.sendRematchRequest()
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            AppButton {
                width: 200
                variant: "outline"
                text: "Messages"
                onClicked: root.manager.sendMessageButton()
            }
            AppButton {
                width: 200
                variant: "primary"
                text: "Menu"
                onClicked: root.manager.loadMenuScene()
            }
        }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            variant: "green"
            text: "Share " + root.manager.shareReward
            visible: root.manager.shareShown
            onClicked: root.manager.share()
        }
    }

    PopupPanel {
        shown: root.manager.messagesShown
        panelWidth: 680
        panelHeight: 580
        title: "Messages"
        onClosed: root.manager.hideMessages()
        ChatWindow {
            anchors.horizontalCenter: parent.horizontalCenter
            phrases: root.manager.phrases
            emojiCount: 0
            color: "transparent"
            border.width: 0
            onPhrase: (text) => root.manager.SendMessageEvent(text)
        }
    }
}
