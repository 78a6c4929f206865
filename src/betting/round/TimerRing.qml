import QtQuick
import QtQuick.Shapes
import Cardroom.Ui

// The round's seconds left inside a ring that empties as they run out.
Item {
    id: ring
    property string seconds: ""
    property int full: 20
    readonly property real fraction: Math.max(0, Math.min(1, Number(seconds) / full))
    width: 96
    height: 96
    Accessible.name: qsTr("Seconds left %1").arg(seconds)
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#1A1238"
        border.color: "#33FFFFFF"
        border.width: 6
    }
    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: ring.fraction > 0.25 ? Theme.goldLight : Theme.red
            strokeWidth: 7
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 4
                radiusY: ring.height / 2 - 4
                startAngle: -90
                sweepAngle: 360 * ring.fraction
                Behavior on sweepAngle { NumberAnimation { duration: 900 } }
            }
        }
    }
    Text {
        anchors.centerIn: parent
        text: ring.seconds === "" ? "–" : ring.seconds
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: 44
        font.weight: Font.Black
    }
}
