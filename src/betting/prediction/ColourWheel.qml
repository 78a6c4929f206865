import QtQuick
import QtQuick.Shapes
import Cardroom.Ui

// The wheel of ten pockets. It turns while a round runs; once a code is
// decided it slows onto a pocket of that code, under the pointer at the top.
Item {
    id: wheel
    property int winning: -1
    property bool spinning: true
    property bool highlight: false
    property string seconds: ""
    readonly property var pockets: [
        [Theme.green, Theme.violet], [Theme.red], [Theme.green], [Theme.red], [Theme.green],
        [Theme.red, Theme.violet], [Theme.green], [Theme.red], [Theme.green], [Theme.red]]
    readonly property real radius: width / 2
    // Pockets of each colour code, for a decided colour.
    readonly property var ofColour: ({ 10: [0, 2, 4, 6, 8], 11: [0, 5], 12: [1, 3, 5, 7, 9] })

    function spin() {
        landing.stop()
        turning.from = disc.rotation % 360
        turning.to = turning.from + 360
        turning.start()
    }
    Component.onCompleted: spin()
    onWinningChanged: {
        if (winning < 0) {
            spin()
            return
        }
        const choice = winning < 10 ? winning
                     : ofColour[winning][Math.floor(Math.random() * ofColour[winning].length)]
        turning.stop()
        const now = disc.rotation % 360
        // Pocket p is centred at p * 36 degrees from the top, clockwise.
        const rest = (360 - choice * 36) % 360
        landing.from = now
        landing.to = now + 720 + ((rest - now) % 360 + 360) % 360
        landing.start()
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -10
        radius: width / 2
        color: "#3A1E0A"
        border.color: wheel.highlight ? Theme.goldLight : "#E0B04A"
        border.width: wheel.highlight ? 8 : 5
    }
    Item {
        id: disc
        anchors.fill: parent
        NumberAnimation { id: turning; target: disc; property: "rotation"; loops: Animation.Infinite; duration: 4000 }
        NumberAnimation { id: landing; target: disc; property: "rotation"; duration: 1900; easing.type: Easing.OutCubic }
        Repeater {
            model: 10
            Shape {
                id: pocket
                required property int index
                readonly property var tones: wheel.pockets[index]
                anchors.fill: parent
                ShapePath {
                    strokeColor: "#22000000"
                    strokeWidth: 2
                    fillColor: pocket.tones[0]
                    startX: wheel.radius
                    startY: wheel.radius
                    PathAngleArc {
                        centerX: wheel.radius
                        centerY: wheel.radius
                        radiusX: wheel.radius
                        radiusY: wheel.radius
                        startAngle: -90 + pocket.index * 36 - 18
                        sweepAngle: pocket.tones.length > 1 ? 18 : 36
                    }
                    PathLine { x: wheel.radius; y: wheel.radius }
                }
                ShapePath {
                    strokeColor: "#22000000"
                    strokeWidth: 2
                    fillColor: pocket.tones[pocket.tones.length - 1]
                    startX: wheel.radius
                    startY: wheel.radius
                    PathAngleArc {
                        centerX: wheel.radius
                        centerY: wheel.radius
                        radiusX: wheel.radius
                        radiusY: wheel.radius
                        startAngle: -90 + pocket.index * 36
                        sweepAngle: pocket.tones.length > 1 ? 18 : 0
                    }
                    PathLine { x: wheel.radius; y: wheel.radius }
                }
            }
        }
        Repeater {
            model: 10
            Text {
                required property int index
                readonly property real angle: (index * 36 - 90) * Math.PI / 180
                x: wheel.radius + Math.cos(angle) * wheel.radius * 0.76 - width / 2
                y: wheel.radius + Math.sin(angle) * wheel.radius * 0.76 - height / 2
                rotation: index * 36
                text: index
                color: "white"
                style: Text.Outline
                styleColor: "#66000000"
                font.family: Theme.titleFont
                font.pixelSize: 32
                font.weight: Font.Black
            }
        }
    }
    // The hub with the seconds left, and the pointer.
    Rectangle {
        anchors.centerIn: parent
        width: wheel.width * 0.36
        height: width
        radius: width / 2
        color: "#1A1238"
        border.color: Theme.goldLight
        border.width: 4
        Text {
            anchors.centerIn: parent
            text: wheel.seconds
            color: Theme.goldText
            font.family: Theme.titleFont
            font.pixelSize: 44
            font.weight: Font.Bold
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Seconds left %1").arg(wheel.seconds)
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -24
        width: 30
        height: 30
        rotation: 45
        color: Theme.goldLight
        border.color: "#7A4A00"
        border.width: 2
    }
}
