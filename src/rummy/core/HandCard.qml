import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Core

// One card of the hand. It stands at its slot; while dragged it follows the
// pointer by an offset that flies back to nothing when it is let go.
Item {
    id: card
    required property var view // the HandView
    required property int serial
    required property string code
    required property string place
    required property real slotX
    required property real homeX
    required property bool faceUp
    required property bool raised
    required property bool joker
    required property int moveMs
    required property int order
    property bool held: false
    property bool moved: false
    property point pressAt
    property real offX: 0
    property real offY: 0
    readonly property point spot: view.spotOf(place, slotX)

    width: 96
    height: 134
    x: spot.x
    y: spot.y - (raised && place === "hand" ? 20 : 0)
    z: held ? 200 : order
    visible: place !== "sent"
    scale: place === "desk" ? 1.1 : 1
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Card %1").arg(code.toUpperCase())
    Behavior on x { NumberAnimation { duration: card.moveMs; easing.type: card.moveMs === 500 ? Easing.Linear : Easing.InOutQuad } }
    Behavior on y { NumberAnimation { duration: card.moveMs; easing.type: card.moveMs === 500 ? Easing.Linear : Easing.InOutQuad } }
    Behavior on offX { enabled: !card.held; NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
    Behavior on offY { enabled: !card.held; NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
    transform: Translate { x: card.offX; y: card.offY }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 11
        color: "#40000000"
        visible: card.held
        y: 6
    }
    PlayingCard {
        anchors.fill: parent
        code: card.code
        faceUp: card.faceUp
    }
    Rectangle {
        anchors.fill: parent
        radius: width * 0.09
        color: "#747474"
        opacity: card.raised ? 0.35 : 0
    }
    Icon {
        name: "crown"
        visible: card.joker && card.faceUp
        x: 8
        y: parent.height - height - 8
        width: 26
        height: 26
    }

    MouseArea {
        anchors.fill: parent
        enabled: card.place === "hand"
        preventStealing: true
        onPressed: (mouse) => {
            if (!card.view.hand.beginDrag(card.serial)) {
                mouse.accepted = false
                return
            }
            card.pressAt = mapToItem(card.view, mouse.x, mouse.y)
            card.moved = false
            card.held = true
        }
        onPositionChanged: (mouse) => {
            if (!card.held)
                return
            const p = mapToItem(card.view, mouse.x, mouse.y)
            const dx = p.x - card.pressAt.x - card.offX
            const dy = p.y - card.pressAt.y - card.offY
            if (!card.moved && Math.hypot(p.x - card.pressAt.x, p.y - card.pressAt.y) < Qt.styleHints.startDragDistance)
                return
            card.moved = true
            card.offX += dx
            card.offY += dy
            const target = card.view.targetAt(p.x, p.y, card.serial)
            card.view.hand.hover(card.serial, target.kind === "card" ? target.serial : -1)
        }
        onReleased: (mouse) => {
            if (!card.held)
                return
            const p = mapToItem(card.view, mouse.x, mouse.y)
            card.held = false
            if (!card.moved) {
                card.offX = 0
                card.offY = 0
                card.view.hand.tap(card.serial)
                return
            }
            card.view.drop(card, p)
            card.offX = 0
            card.offY = 0
        }
        onCanceled: {
            if (!card.held)
                return
            card.held = false
            card.offX = 0
            card.offY = 0
            card.view.hand.dropNowhere(card.serial)
        }
    }
}
