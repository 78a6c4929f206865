import QtQuick
import Cardroom.Ui

// A history dot: one colour, or two halves side by side; a plain grey dot
// where the row has no colour to show.
Item {
    id: dot
    property var tones: []
    readonly property var palette: ({ "green": Theme.green, "red": Theme.red, "violet": Theme.violet, "blue": Theme.blue })
    implicitWidth: 26
    implicitHeight: 26

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: dot.tones.length === 0
        color: Theme.line
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: dot.tones.length === 1
        color: dot.tones.length ? dot.palette[dot.tones[0]] : "transparent"
    }
    Row {
        visible: dot.tones.length === 2
        Repeater {
            model: dot.tones.length === 2 ? dot.tones : []
            Item {
                required property string modelData
                required property int index
                width: dot.width / 2
                height: dot.height
                clip: true
                Rectangle {
                    x: parent.index === 0 ? 0 : -dot.width / 2
                    width: dot.width
                    height: dot.height
                    radius: width / 2
                    color: dot.palette[parent.modelData]
                }
            }
        }
    }
}
