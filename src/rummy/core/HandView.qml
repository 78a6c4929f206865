import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Core

// The hand at the foot of the table: the cards, the group labels, the
// new-group target and the move warnings. It finds what lies under a
// released card and hands the drop to the hand manager.
Item {
    id: handView
    required property GameManager hand
    required property Item deck
    required property Item pile
    required property Item desk
    readonly property real handTop: 372
    readonly property real cardWidth: 96
    readonly property real cardHeight: 134

    function centreOf(item) {
        const p = item.mapToItem(handView, (item.width - cardWidth) / 2, (item.height - cardHeight) / 2)
        return Qt.point(p.x, p.y)
    }
    function spotOf(place, slotX) {
        if (place === "hand")
            return Qt.point(slotX, handTop)
        if (place === "deck" || place === "spawn")
            return centreOf(deck)
        if (place === "desk")
            return centreOf(desk)
        return centreOf(pile)
    }
    function inside(item, px, py) {
        const p = item.mapToItem(handView, 0, 0)
        return px >= p.x && px <= p.x + item.width && py >= p.y && py <= p.y + item.height
    }
    // Only a card, the new-group target, the open pile and the finish desk
    // take a drop. Cards are found at their slots, not where they make room.
    function targetAt(px, py, serial) {
        if (inside(pile, px, py))
            return { kind: "pile" }
        if (inside(desk, px, py))
            return { kind: "desk" }
        if (hand.newGroupShown && inside(newGroup, px, py))
            return { kind: "new" }
        if (py < handTop - 20 || py > handTop + cardHeight)
            return { kind: "none" }
        let best = -1
        let bestOrder = -1
        for (let i = 0; i < cards.count; ++i) {
            const c = cards.itemAt(i)
            if (!c || c.serial === serial || c.place !== "hand")
                continue
            if (px >= c.homeX && px <= c.homeX + cardWidth && c.order > bestOrder) {
                best = c.serial
                bestOrder = c.order
            }
        }
        return best >= 0 ? { kind: "card", serial: best } : { kind: "none" }
    }
    function drop(card, p) {
        const target = targetAt(p.x, p.y, card.serial)
        if (target.kind === "pile")
            hand.dropOnPile(card.serial)
        else if (target.kind === "desk")
            hand.dropOnDesk(card.serial)
        else if (target.kind === "new")
            hand.dropOnNewGroup(card.serial)
        else if (target.kind === "card")
            hand.dropOnCard(card.serial, target.serial)
        else
            hand.dropNowhere(card.serial)
    }

    Repeater {
        model: handView.hand.labels
        Rectangle {
            required property var modelData
            // A one-card group's label reaches into the gaps beside it.
            x: modelData.x - (width - modelData.width) / 2
            y: handView.handTop + handView.cardHeight + 8
            width: Math.max(modelData.width, 132)
            height: 32
            radius: 16
            color: modelData.valid ? Theme.green : "#C8324A"
            border.color: modelData.valid ? "#47D08F" : "#F07A8C"
            Behavior on x { NumberAnimation { duration: 150 } }
            Behavior on width { NumberAnimation { duration: 150 } }
            Text {
                anchors.centerIn: parent
                width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: modelData.text
                color: "white"
                font.family: Theme.bodyFont
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
        }
    }

    Rectangle {
        id: newGroup
        x: handView.hand.newGroupX
        y: handView.handTop
        width: handView.cardWidth
        height: handView.cardHeight
        radius: 9
        color: "#3316A56B"
        border.color: "#7CF0B5"
        border.width: 2
        visible: handView.hand.newGroupShown
        Text {
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("New group")
            color: "#7CF0B5"
            font.family: Theme.bodyFont
            font.pixelSize: 16
            font.weight: Font.Bold
        }
    }

    Repeater {
        id: cards
        model: handView.hand
        HandCard { view: handView }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: handView.handTop - 52
        width: warningText.implicitWidth + 40
        height: 40
        radius: 20
        color: "#E6120C2C"
        border.color: Theme.goldLight
        visible: handView.hand.warning !== ""
        z: 300
        Accessible.role: Accessible.StaticText
        Accessible.name: handView.hand.warning
        Text {
            id: warningText
            anchors.centerIn: parent
            text: handView.hand.warning
            color: Theme.goldLight
            font.family: Theme.bodyFont
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
    }
}
