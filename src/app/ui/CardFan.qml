import QtQuick
import Cardroom.Ui

// Three cards fanned out: the picture of a card game.
Item {
    id: fan
    property var codes: ["rpq", "rpk", "rpa"]
    implicitWidth: 150
    implicitHeight: 120
    Repeater {
        model: fan.codes
        PlayingCard {
            required property string modelData
            required property int index
            code: modelData
            width: fan.width * 0.46
            height: width * 1.4
            x: fan.width * 0.08 + index * fan.width * 0.2
            y: fan.height * 0.06 + Math.abs(index - 1) * fan.height * 0.06
            rotation: (index - 1) * 14
            transformOrigin: Item.Bottom
        }
    }
}
