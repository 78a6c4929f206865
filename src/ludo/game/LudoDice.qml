import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// A seat's dice: pips on a white cube that tumbles while rolling, an arrow
// while the player may tap it, and a shadow over it when it is not its turn.
AbstractButton {
    id: dice
    property int value: 6
    property bool rolling: false
    property bool mine: false
    property bool current: false
    property bool canRoll: false
    property color tone: "#FFA300"
    width: 88
    height: 88
    enabled: canRoll
    Accessible.name: canRoll ? "Roll dice" : "Dice " + value
    onClicked: Shell.click()

    property int face: value
    Timer {
        interval: 70
        repeat: true
        running: dice.rolling
        onTriggered: dice.face = 1 + Math.floor(Math.random() * 6)
        onRunningChanged: if (!running) dice.face = dice.value
    }
    onValueChanged: if (!rolling) face = value

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Qt.rgba(0, 0, 0, 0.25)
        border.color: dice.current ? dice.tone : Theme.line
        border.width: 3
    }
    Rectangle {
        id: cube
        anchors.centerIn: parent
        width: parent.width * 0.7
        height: width
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFFFFF" }
            GradientStop { position: 1; color: "#E3DDF2" }
        }
        border.color: "#C9C0E0"
        border.width: 2
        scale: dice.down ? 0.9 : 1
        RotationAnimation on rotation {
            running: dice.rolling
            from: 0
            to: 360
            duration: 250
            loops: Animation.Infinite
            onStopped: cube.rotation = 0
        }
        Repeater {
            // Pip places on a 3 by 3 grid, by face.
            readonly property var places: [[4], [0, 8], [0, 4, 8], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]
            model: places[Math.max(0, Math.min(5, dice.face - 1))]
            Rectangle {
                required property int modelData
                width: cube.width * 0.18
                height: width
                radius: width / 2
                color: dice.face === 1 ? "#E23D55" : "#1A1030"
                x: cube.width * (0.22 + 0.28 * (modelData % 3)) - width / 2 + cube.width * 0.03
                y: cube.height * (0.22 + 0.28 * Math.floor(modelData / 3)) - height / 2 + cube.height * 0.03
            }
        }
    }
    Rectangle { // the shadow of a dice out of turn
        anchors.fill: parent
        radius: 20
        color: "#99000000"
        visible: !dice.current
    }
    TintedIcon { // the arrow
        id: arrow
        anchors.horizontalCenter: parent.horizontalCenter
        y: -44 + bounce
        width: 40
        height: 40
        rotation: 90
        name: "chevron"
        color: Theme.goldLight
        visible: dice.canRoll
        property real bounce: 0
        SequentialAnimation {
            running: dice.canRoll
            loops: Animation.Infinite
            NumberAnimation { target: arrow; property: "bounce"; from: 0; to: 12; duration: 380; easing.type: Easing.InOutQuad }
            NumberAnimation { target: arrow; property: "bounce"; from: 12; to: 0; duration: 380; easing.type: Easing.InOutQuad }
        }
    }
}
