import QtQuick
import Cardroom.Ui

// A die showing `value` (1 to 6) in pips.
Rectangle {
    id: die
    property int value: 1
    property color pip: "#1B1340"
    width: 64
    height: 64
    radius: width * 0.18
    border.color: "#C9C2E6"
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: "white" }
        GradientStop { position: 1; color: "#DCD6F0" }
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Die %1").arg(value)
    // Pips on a three by three grid, numbered 0 to 8 row by row.
    readonly property var layouts: ({
        1: [4], 2: [0, 8], 3: [0, 4, 8], 4: [0, 2, 6, 8], 5: [0, 2, 4, 6, 8], 6: [0, 2, 3, 5, 6, 8]
    })
    Repeater {
        model: die.layouts[die.value] || []
        Rectangle {
            required property int modelData
            readonly property real cell: die.width * 0.76 / 3
            width: die.width * 0.18
            height: width
            radius: width / 2
            color: die.value === 1 ? Theme.red : die.pip
            x: die.width * 0.12 + (modelData % 3 + 0.5) * cell - width / 2
            y: die.height * 0.12 + (Math.floor(modelData / 3) + 0.5) * cell - height / 2
        }
    }
}
