import QtQuick
import QtQuick.Shapes
import Cardroom.Ui
import Cardroom.Betting.Prediction

// The flight: a drifting sky, the two axes, the plane drawing its trail up
// the curve, the large multiplier, the explosion at the crash and the
// countdown while the next flight is waited for. Every position is read
// from the flight clock's share, so the plane moves as smoothly as the
// frames come.
Rectangle {
    id: graph
    required property Aviator_Socket manager
    readonly property bool flying: manager.phase === Aviator_Socket.Flying
    readonly property bool crashed: manager.phase === Aviator_Socket.Crashed
    readonly property real ox: 76
    readonly property real oy: height - 46
    readonly property real reach: width - ox - 110
    readonly property real rise: oy - 120
    readonly property real px: ox + reach * manager.share
    readonly property real py: oy - rise * Math.pow(manager.share, 1.7)
    radius: Theme.radius
    clip: true
    color: "#0E0A26"
    border.color: Theme.line
    border.width: 2

    // The sky scrolls for the whole of a round, from each new round id on.
    Item {
        id: sky
        width: 5200 + graph.width
        height: graph.height
        Repeater {
            model: 90
            Rectangle {
                required property int index
                x: (index * 233) % sky.width
                y: 20 + (index * 97) % (sky.height - 40)
                width: 3 + index % 3
                height: width
                radius: width / 2
                color: "#FFFFFF"
                opacity: 0.10 + (index % 5) * 0.05
            }
        }
        NumberAnimation on x { id: scroll; from: 0; to: -5200; duration: 120000 }
    }
    readonly property int rounds: manager.rounds
    onRoundsChanged: scroll.restart()
    Rectangle {
        anchors.fill: parent
        radius: graph.radius
        gradient: Gradient {
            GradientStop { position: 0; color: "#332A1770" }
            GradientStop { position: 1; color: "#00000000" }
        }
    }

    FlightAxis {
        x: 0
        y: 60
        width: graph.ox
        height: graph.oy - 60
        vertical: true
        spacing: 44
        labels: graph.manager.yLabels
    }
    FlightAxis {
        x: graph.ox
        y: graph.oy
        width: graph.width - graph.ox - 16
        height: 40
        vertical: false
        spacing: 90
        labels: graph.manager.xLabels
    }

    // The trail, filled beneath.
    Shape {
        anchors.fill: parent
        visible: graph.manager.phase !== Aviator_Socket.Waiting
        ShapePath {
            strokeColor: Theme.red
            strokeWidth: 5
            fillGradient: LinearGradient {
                x1: 0; y1: graph.py; x2: 0; y2: graph.oy
                GradientStop { position: 0; color: "#99E23D55" }
                GradientStop { position: 1; color: "#10E23D55" }
            }
            startX: graph.ox
            startY: graph.oy
            PathQuad {
                x: graph.px
                y: graph.py
                controlX: graph.ox + (graph.px - graph.ox) * 0.6
                controlY: graph.oy
            }
            PathLine { x: graph.px; y: graph.oy }
            PathLine { x: graph.ox; y: graph.oy }
        }
    }
    Icon {
        id: plane
        name: "airplane"
        width: 84
        height: 84
        visible: graph.flying
        x: graph.px - 20
        y: graph.py - 64
        rotation: 45 - 18 * graph.manager.share
    }
    Icon {
        id: blast
        name: "collision"
        width: 130
        height: 130
        visible: graph.crashed
        x: graph.px - width / 2
        y: graph.py - height / 2
        onVisibleChanged: if (visible) burst.restart()
        NumberAnimation on scale { id: burst; from: 0.2; to: 1.2; duration: 500; easing.type: Easing.OutBack }
    }

    // The large multiplier.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        visible: graph.manager.phase !== Aviator_Socket.Waiting
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: graph.crashed
            text: qsTr("FLEW AWAY!")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: graph.manager.amount
            color: graph.crashed ? Theme.red : Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 92
            font.weight: Font.Bold
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Multiplier")
            Accessible.description: text
        }
    }

    // Waiting for the next flight.
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 12
        spacing: 14
        visible: graph.manager.phase === Aviator_Socket.Waiting
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "airplane"
            width: 96
            height: 96
            SequentialAnimation on y {
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: -12; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { from: -12; to: 0; duration: 700; easing.type: Easing.InOutSine }
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            radius: 48
            color: "#160F36"
            border.color: Theme.goldLight
            border.width: 4
            visible: graph.manager.countdown !== ""
            Text {
                anchors.centerIn: parent
                text: graph.manager.countdown
                color: Theme.goldText
                font.family: Theme.titleFont
                font.pixelSize: 48
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Countdown")
                Accessible.description: text
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Waiting for next round")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.DemiBold
        }
    }

    CrashStrip {
        x: 16
        y: 10
        width: graph.width - 32
        height: 44
        points: graph.manager.crashPoints
        Accessible.name: qsTr("Last crashes")
    }
}
