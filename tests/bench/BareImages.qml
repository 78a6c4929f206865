import QtQuick

// The reference for a settling table: 300 pictures flying across a bare
// scene for as long as a settlement takes, and nothing else.
Rectangle {
    id: scene
    width: 1280
    height: 720
    color: "#06402F"
    property bool away: false
    Repeater {
        model: 300
        Image {
            required property int index
            width: 40
            height: 40
            source: "chip.svg"
            sourceSize: Qt.size(40, 40)
            x: scene.away ? 1200 - (index % 30) * 12 : 40 + (index % 30) * 36
            y: scene.away ? 80 + Math.floor(index / 30) * 10 : 500 - Math.floor(index / 30) * 40
            Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
            Behavior on y { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
        }
    }
    Timer {
        interval: 700
        running: true
        repeat: true
        onTriggered: scene.away = !scene.away
    }
}
