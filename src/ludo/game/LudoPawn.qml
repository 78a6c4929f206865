import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// One pawn: a coloured pin that glows while it may be moved, walks from cell
// to cell with a small hop, and shows a double head while in a joint.
AbstractButton {
    id: pawn
    required property var modelData
    required property real cell
    required property color tone
    signal chosen(int pawn)

    readonly property bool glow: modelData.glow
    width: cell * 0.9
    height: cell * 1.1
    x: modelData.x * cell - width / 2
    y: modelData.y * cell - height * 0.72
    z: 10 + modelData.order + (modelData.own ? 5 : 0) + (glow ? 20 : 0)
    scale: modelData.scale
    enabled: glow
    opacity: modelData.dim ? 0.45 : 1
    Accessible.name: "Pawn " + (modelData.pawn + 1) + (modelData.own ? "" : " of seat " + (modelData.seat + 1))
    onClicked: pawn.chosen(modelData.pawn)

    Behavior on x { NumberAnimation { id: walkX; duration: 190; easing.type: Easing.Linear } }
    Behavior on y { NumberAnimation { duration: 190; easing.type: Easing.Linear } }
    Behavior on scale { NumberAnimation { duration: 150 } }

    // The hop of a step.
    property real lift: 0
    onXChanged: if (walkX.running && !hop.running) hop.restart()
    SequentialAnimation {
        id: hop
        NumberAnimation { target: pawn; property: "lift"; to: pawn.cell * 0.28; duration: 95; easing.type: Easing.OutQuad }
        NumberAnimation { target: pawn; property: "lift"; to: 0; duration: 95; easing.type: Easing.InQuad }
    }

    Rectangle {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.56
        width: parent.width * 1.3
        height: width * 0.55
        radius: height / 2
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 4
        visible: pawn.glow
        SequentialAnimation on opacity {
            running: pawn.glow
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.25; duration: 420 }
            NumberAnimation { from: 0.25; to: 1; duration: 420 }
        }
    }
    Rectangle { // the shadow
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.78
        width: parent.width * 0.8
        height: parent.height * 0.18
        radius: height / 2
        color: "#55000000"
    }
    Item {
        anchors.fill: parent
        transform: Translate { y: -pawn.lift }
        Repeater {
            model: pawn.modelData.joint ? 2 : 1
            Item {
                required property int index
                width: pawn.width
                height: pawn.height
                x: index * pawn.width * 0.22 - (pawn.modelData.joint ? pawn.width * 0.11 : 0)
                y: -index * pawn.height * 0.12
                Rectangle { // the body
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.34
                    width: parent.width * 0.74
                    height: parent.height * 0.52
                    radius: width * 0.3
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(pawn.tone, 1.3) }
                        GradientStop { position: 1; color: Qt.darker(pawn.tone, 1.35) }
                    }
                    border.color: "#FFFFFF"
                    border.width: 2
                }
                Rectangle { // the head
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.62
                    height: width
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(pawn.tone, 1.55) }
                        GradientStop { position: 1; color: pawn.tone }
                    }
                    border.color: "#FFFFFF"
                    border.width: 2
                    Rectangle {
                        x: parent.width * 0.22
                        y: parent.height * 0.16
                        width: parent.width * 0.28
                        height: width * 0.7
                        radius: height / 2
                        color: "#B3FFFFFF"
                    }
                }
            }
        }
    }
}
