import QtQuick
import Cardroom.Ui

// One axis of the flight graph. Labels stand `spacing` apart from the
// origin; once they outgrow the axis, the whole scale drifts along it so
// that the newest label stays in view.
Item {
    id: axis
    property var labels: []
    property bool vertical: true
    property real spacing: 56
    readonly property real length: vertical ? height : width
    readonly property real drift: Math.max(0, labels.length * spacing - (length - 24))
    property real shown: drift
    Behavior on shown { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
    clip: true

    Rectangle {
        color: Theme.line
        width: axis.vertical ? 2 : axis.width
        height: axis.vertical ? axis.height : 2
        x: axis.vertical ? axis.width - 2 : 0
    }
    Repeater {
        model: axis.labels
        Text {
            required property string modelData
            required property int index
            readonly property real along: (index + 1) * axis.spacing - axis.shown
            text: modelData
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            x: axis.vertical ? axis.width - implicitWidth - 8 : along - implicitWidth / 2
            y: axis.vertical ? axis.height - along - implicitHeight / 2 : 8
            opacity: along > 0 ? 1 : 0
        }
    }
}
