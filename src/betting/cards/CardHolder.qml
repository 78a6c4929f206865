import QtQuick
import Cardroom.Ui

// A card holder of a round: its back until the round's face arrives, and a
// flip each time `flips` grows.
Item {
    id: holder
    property string code: ""
    property int flips: 0
    width: 70
    height: 98
    Accessible.name: code === "" ? qsTr("Card face down") : qsTr("Card %1").arg(code)
    PlayingCard {
        id: card
        anchors.fill: parent
        code: holder.code
        faceUp: holder.code !== ""
        transform: Scale { id: turn; origin.x: card.width / 2; xScale: 1 }
    }
    onFlipsChanged: flip.restart()
    SequentialAnimation {
        id: flip
        NumberAnimation { target: turn; property: "xScale"; to: 0; duration: 150 }
        NumberAnimation { target: turn; property: "xScale"; to: 1; duration: 150 }
    }
}
