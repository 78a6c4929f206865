import QtQuick
import Cardroom.Ui

// A small turning ring for a request on its way.
Item {
    id: root
    property bool running: false
    width: 64
    height: 64
    visible: running
    Accessible.name: qsTr("Loading")
    Repeater {
        model: 8
        Rectangle {
            required property int index
            width: 10
            height: 10
            radius: 5
            color: Theme.goldLight
            opacity: 0.25 + index * 0.09
            x: 27 + 26 * Math.cos(index * Math.PI / 4)
            y: 27 + 26 * Math.sin(index * Math.PI / 4)
        }
    }
    RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: root.running }
}
