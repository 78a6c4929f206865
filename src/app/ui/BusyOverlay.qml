import QtQuick

// Dims the screen and turns a ring while a form is on its way.
Shade {
    id: root
    property bool busy: false
    color: "#A0000000"
    visible: busy
    z: 150
    Accessible.name: qsTr("Please wait")
    Item {
        anchors.centerIn: parent
        width: 84
        height: 84
        Repeater {
            model: 10
            Rectangle {
                required property int index
                width: 12
                height: 12
                radius: 6
                color: Theme.goldLight
                opacity: 0.25 + index * 0.075
                x: 36 + 36 * Math.cos(index * Math.PI / 5)
                y: 36 + 36 * Math.sin(index * Math.PI / 5)
            }
        }
        RotationAnimation on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite; running: root.busy }
    }
}
