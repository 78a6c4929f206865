import QtQuick
import QtQuick.Shapes
import Cardroom.Ui

// The drawn board: four bases in the seats' colours, the ring of cells with
// its starts and safe stars, the home columns and the home triangles. Corner 0
// (the own seat) is at the bottom left, the others clockwise from it.
Item {
    id: root
    property var colours: ["#FFA300", "#08AE1E", "#FA0C0C", "#0056FF"]
    property var lockedCorners: []
    readonly property real cell: width / 15

    // A quarter turn clockwise about the centre, in cell units.
    function turned(x, y, times) {
        let px = x, py = y
        for (let i = 0; i < times; ++i) {
            const nx = 15 - py
            py = px
            px = nx
        }
        return Qt.point(px, py)
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -10
        radius: 26
        gradient: Gradient {
            GradientStop { position: 0; color: "#F7E3B5" }
            GradientStop { position: 1; color: "#D8B876" }
        }
        border.color: "#8A5A1C"
        border.width: 4
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#FFFDF6"
    }

    // The bases: a coloured square, a white yard and four spots.
    Repeater {
        model: 4
        Item {
            id: base
            required property int index
            readonly property color tone: root.colours[base.index]
            x: Math.min(root.turned(0, 9, base.index).x, root.turned(6, 15, base.index).x) * root.cell
            y: Math.min(root.turned(0, 9, base.index).y, root.turned(6, 15, base.index).y) * root.cell
            width: 6 * root.cell
            height: 6 * root.cell
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 16
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(base.tone, 1.25) }
                    GradientStop { position: 1; color: base.tone }
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 4.2 * root.cell
                height: width
                radius: 20
                color: "#FFFDF6"
                border.color: Qt.darker(base.tone, 1.2)
                border.width: 3
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        width: root.cell * 1.1
                        height: width
                        radius: width / 2
                        x: (1.1 + 2 * (index % 2)) * root.cell - width / 2
                        y: (1.1 + 2 * Math.floor(index / 2)) * root.cell - width / 2
                        color: Qt.lighter(base.tone, 1.6)
                        border.color: base.tone
                        border.width: 3
                    }
                }
            }
        }
    }

    // The ring, the home columns and the start cells.
    Repeater {
        model: 52
        Rectangle {
            id: ringCell
            required property int index
            readonly property int quarter: Math.floor(index / 13)
            readonly property int offset: index % 13
            readonly property var firsts: [[6, 13], [6, 12], [6, 11], [6, 10], [6, 9], [5, 8], [4, 8], [3, 8],
                [2, 8], [1, 8], [0, 8], [0, 7], [0, 6]]
            readonly property point centre: root.turned(firsts[offset][0] + 0.5, firsts[offset][1] + 0.5, quarter)
            x: (centre.x - 0.5) * root.cell + 1
            y: (centre.y - 0.5) * root.cell + 1
            width: root.cell - 2
            height: root.cell - 2
            radius: 5
            color: offset === 0 ? root.colours[quarter] : "#FFFFFF"
            border.color: "#C9B58C"
            border.width: 1
            Icon {
                anchors.centerIn: parent
                width: parent.width * 0.72
                height: width
                name: "star"
                visible: ringCell.offset === 8
                opacity: 0.85
            }
            TintedIcon {
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: width
                name: "chevron"
                color: "#FFFFFF"
                rotation: -90 + 90 * ringCell.quarter
                visible: ringCell.offset === 0
            }
        }
    }
    Repeater {
        model: 20
        Rectangle {
            required property int index
            readonly property int quarter: Math.floor(index / 5)
            readonly property point centre: root.turned(7.5, 13.5 - index % 5, quarter)
            x: (centre.x - 0.5) * root.cell + 1
            y: (centre.y - 0.5) * root.cell + 1
            width: root.cell - 2
            height: root.cell - 2
            radius: 5
            color: root.colours[quarter]
            border.color: Qt.darker(root.colours[quarter], 1.25)
        }
    }

    // Home: four triangles meeting in the middle.
    Repeater {
        model: 4
        Shape {
            id: wedge
            required property int index
            anchors.fill: parent
            readonly property point a: root.turned(6, 9, index)
            readonly property point b: root.turned(9, 9, index)
            ShapePath {
                strokeColor: "#FFFFFF"
                strokeWidth: 2
                fillGradient: LinearGradient {
                    x1: wedge.a.x * root.cell; y1: wedge.a.y * root.cell
                    x2: 7.5 * root.cell; y2: 7.5 * root.cell
                    GradientStop { position: 0; color: root.colours[wedge.index] }
                    GradientStop { position: 1; color: Qt.lighter(root.colours[wedge.index], 1.35) }
                }
                startX: wedge.a.x * root.cell; startY: wedge.a.y * root.cell
                PathLine { x: wedge.b.x * root.cell; y: wedge.b.y * root.cell }
                PathLine { x: 7.5 * root.cell; y: 7.5 * root.cell }
                PathLine { x: wedge.a.x * root.cell; y: wedge.a.y * root.cell }
            }
        }
    }
    Icon {
        anchors.centerIn: parent
        width: root.cell * 1.3
        height: width
        name: "crown"
    }

    // A home column stays locked until its seat's first capture.
    Repeater {
        model: root.lockedCorners
        Item {
            required property int modelData
            readonly property point centre: root.turned(7.5, 11.5, modelData)
            x: centre.x * root.cell - width / 2
            y: centre.y * root.cell - height / 2
            width: root.cell * 1.25
            height: width
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "#2A2055"
                border.color: Theme.goldLight
                border.width: 2
                opacity: 0.92
            }
            TintedIcon {
                anchors.centerIn: parent
                width: parent.width * 0.62
                height: width
                name: "lockicon"
                color: Theme.goldLight
            }
        }
    }
}
