import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Cardroom.Ui

// One player around the board: picture with the radial turn clock, name,
// crown and place badge, the mark of a player who left, the chat bubble and
// the seat's dice beside it.
Item {
    id: seat
    required property var modelData
    required property int index
    property var dice: ({})
    property var clock: ({})
    property bool flipped: false // the dice on the left of the picture
    property bool lingering: false // the bubble stays until it is tapped
    signal tapped(int seat)
    signal bubbleTapped()
    signal roll()
    signal clockLow(int seat)
    width: 320
    height: 150

    readonly property bool gone: !!modelData.left
    readonly property color tone: modelData.colour
    property int lastValue: 6
    readonly property bool myDice: dice.seat === index
    onMyDiceChanged: if (myDice) lastValue = dice.value
    Connections {
        target: seat
        function onDiceChanged() { if (seat.myDice) seat.lastValue = seat.dice.value }
    }

    function hideBubble() { bubble.visible = false }
    function showBubble(text: string, emoji: int) {
        bubbleText.text = text
        bubbleEmoji.name = emoji >= 0 ? "emoji" + emoji : ""
        bubble.scale = 0
        bubble.visible = true
        fade.stop()
        pop.restart()
    }

    AbstractButton {
        id: face
        x: seat.flipped ? seat.width - 141 : 29
        width: 112
        height: 112
        Accessible.name: "Player " + seat.modelData.fullName
        onClicked: seat.tapped(seat.index)
        scale: seat.gone ? 0.8 : 1

        // The turn clock: a ring that empties over the turn.
        property real fill: 1
        Shape {
            anchors.fill: parent
            visible: seat.clock.seat === seat.index && !seat.gone
            ShapePath {
                strokeColor: face.fill < 0.25 ? Theme.red : Theme.goldLight
                strokeWidth: 8
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 56; centerY: 56; radiusX: 51; radiusY: 51
                    startAngle: -90
                    sweepAngle: 360 * face.fill
                }
            }
        }
        NumberAnimation {
            id: drain
            target: face
            property: "fill"
            from: 1
            to: 0
            duration: (seat.clock.seconds || 20) * 1000
        }
        onFillChanged: if (fill < 0.25 && drain.running) seat.clockLow(seat.index)
        Connections {
            target: seat
            function onClockChanged() {
                const mine = seat.clock.seat === seat.index
                if (mine && seat.clock.running) {
                    drain.restart()
                } else if (mine) {
                    drain.stop()
                } else {
                    drain.stop()
                    face.fill = 1
                }
            }
        }
        Avatar {
            anchors.centerIn: parent
            size: 90
            ring: seat.tone
            source: "image://pictures/avatar/" + encodeURIComponent(seat.modelData.avatar)
        }
        Rectangle { // the mark of a player who left
            anchors.centerIn: parent
            width: 90
            height: 90
            radius: 45
            color: "#B3000000"
            visible: seat.gone
            Text {
                anchors.centerIn: parent
                text: "LEFT"
                color: Theme.red
                font.family: Theme.titleFont
                font.pixelSize: 24
                font.bold: true
            }
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            width: 48
            height: 48
            name: "crown"
            visible: seat.modelData.place === 1
        }
        Rectangle { // the place badge
            x: parent.width - 38
            y: parent.height - 40
            width: 42
            height: 42
            radius: 21
            visible: seat.modelData.place > 0
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.gold }
            }
            border.color: "#FFFFFF"
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: seat.modelData.place
                color: Theme.ink
                font.family: Theme.titleFont
                font.pixelSize: 24
                font.bold: true
            }
        }
    }
    Rectangle { // the name plate; a player who left has no name any more
        x: seat.flipped ? seat.width - width : 0
        y: face.height + 2
        visible: !seat.gone
        width: 170
        height: 34
        radius: 12
        color: "#CC1B1340"
        border.color: seat.modelData.turn ? seat.tone : Theme.line
        border.width: 2
        Text {
            anchors.fill: parent
            anchors.margins: 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: seat.modelData.place ? ["", "Winner", "2nd place", "3rd place", "4th place"][seat.modelData.place]
                                       : seat.modelData.name
            color: seat.modelData.place ? Theme.goldLight : Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.bold: true
        }
    }
    LudoDice {
        x: seat.flipped ? face.x - width - 30 : face.x + face.width + 30
        y: 12
        value: seat.lastValue
        tone: seat.tone
        rolling: !!(seat.myDice && seat.dice.rolling)
        current: !!seat.modelData.turn
        canRoll: !!(seat.modelData.own && seat.dice.canRoll)
        visible: !seat.gone && !seat.modelData.place
        onClicked: seat.roll()
    }
    Rectangle {
        id: bubble
        x: seat.flipped ? face.x - width + 40 : face.width - 30
        y: -78
        z: 30
        width: Math.max(96, Math.min(240, bubbleText.implicitWidth + 36))
        height: 76
        radius: 22
        visible: false
        color: "#FFFFFF"
        border.color: seat.tone
        border.width: 3
        transformOrigin: seat.flipped ? Item.BottomRight : Item.BottomLeft
        Text {
            id: bubbleText
            anchors.fill: parent
            anchors.margins: 10
            visible: text.length > 0 && !bubbleEmoji.name
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.ink
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.bold: true
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Icon {
            id: bubbleEmoji
            anchors.centerIn: parent
            width: 56
            height: 56
            visible: name.length > 0
        }
        TapHandler { onTapped: seat.bubbleTapped() }
        SequentialAnimation {
            id: pop
            NumberAnimation { target: bubble; property: "scale"; to: 1.08; duration: 180; easing.type: Easing.OutBack }
            NumberAnimation { target: bubble; property: "scale"; to: 1; duration: 90 }
            onFinished: if (!seat.lingering) fade.start()
        }
        SequentialAnimation {
            id: fade
            PauseAnimation { duration: 2600 }
            NumberAnimation { target: bubble; property: "scale"; to: 0; duration: 180 }
            ScriptAction { script: seat.hideBubble() }
        }
    }
}
