import QtQuick
import Cardroom.Ui

// A ring of 24 lights round a rounded rectangle; light c (from 0) stands for
// code c mod 8 + 1 and shows that code's icon. `lit` is the light that is on.
Item {
    id: ring
    property int lit: -1
    property var icons: []
    property int count: 24
    readonly property real inset: 22
    readonly property real w: width - 2 * inset
    readonly property real h: height - 2 * inset
    readonly property real perimeter: 2 * (w + h)

    // The point at a fraction of the way round, clockwise from the top left.
    function pointAt(fraction) {
        let d = ((fraction % 1) + 1) % 1 * perimeter
        if (d < w)
            return Qt.point(inset + d, inset)
        d -= w
        if (d < h)
            return Qt.point(inset + w, inset + d)
        d -= h
        if (d < w)
            return Qt.point(inset + w - d, inset + h)
        d -= w
        return Qt.point(inset, inset + h - d)
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.inset - 14
        radius: 22
        color: "transparent"
        border.color: "#3A1E0A"
        border.width: 28
        opacity: 0.55
    }
    Repeater {
        model: ring.count
        Rectangle {
            required property int index
            readonly property point at: ring.pointAt(index / ring.count)
            readonly property bool on: ring.lit === index
            x: at.x - width / 2
            y: at.y - height / 2
            width: 38
            height: 38
            radius: 19
            color: on ? Theme.goldLight : "#2A2055"
            border.color: on ? "white" : Theme.line
            border.width: on ? 3 : 2
            scale: on ? 1.2 : 1
            Behavior on scale { NumberAnimation { duration: 80 } }
            Icon {
                anchors.centerIn: parent
                width: 26
                height: 26
                name: ring.icons[index % 8] || ""
                opacity: parent.on ? 1 : 0.75
            }
        }
    }
}
