import QtQuick
import Cardroom.Ui

// The wheel turns all the time; the ball orbits while `spinning` and then
// drops into the pocket of `number` and turns with the wheel.
Item {
    id: wheel
    property bool spinning: false
    property int number: -1
    property var pockets: []   // numbers clockwise from the top
    property var reds: []
    property real orbit: 0
    readonly property real radius: width / 2
    width: 300
    height: 300
    Accessible.role: Accessible.Graphic
    Accessible.name: number >= 0 ? qsTr("Ball in pocket %1").arg(number) : qsTr("Roulette wheel")
    scale: spinning ? 1.12 : 1 // the view closes in while the ball runs
    Behavior on scale { NumberAnimation { duration: 1000; easing.type: Easing.InOutSine } }

    Item {
        id: disc
        anchors.fill: parent
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 24000
            loops: Animation.Infinite
        }
        Canvas {
            id: face
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                const r = wheel.radius
                const n = wheel.pockets.length
                ctx.reset()
                ctx.translate(r, r)
                ctx.fillStyle = "#5A3214"
                ctx.beginPath(); ctx.arc(0, 0, r, 0, 2 * Math.PI); ctx.fill()
                for (let i = 0; i < n; ++i) {
                    const a0 = (i - 0.5) / n * 2 * Math.PI - Math.PI / 2
                    const a1 = (i + 0.5) / n * 2 * Math.PI - Math.PI / 2
                    const p = wheel.pockets[i]
                    ctx.fillStyle = p === 0 ? "#16A56B" : (wheel.reds.indexOf(p) >= 0 ? "#E23D55" : "#1B1B2A")
                    ctx.beginPath(); ctx.moveTo(0, 0); ctx.arc(0, 0, r * 0.9, a0, a1); ctx.closePath(); ctx.fill()
                    ctx.save()
                    ctx.rotate((a0 + a1) / 2 + Math.PI / 2)
                    ctx.fillStyle = "white"
                    ctx.font = "bold " + Math.round(r * 0.075) + "px sans-serif"
                    ctx.textAlign = "center"
                    ctx.fillText(String(p), 0, -r * 0.78)
                    ctx.restore()
                }
                ctx.fillStyle = "#3A1E0A"
                ctx.beginPath(); ctx.arc(0, 0, r * 0.6, 0, 2 * Math.PI); ctx.fill()
                ctx.strokeStyle = "#E0B04A"; ctx.lineWidth = 4
                ctx.beginPath(); ctx.arc(0, 0, r * 0.6, 0, 2 * Math.PI); ctx.stroke()
                ctx.beginPath(); ctx.arc(0, 0, r * 0.9, 0, 2 * Math.PI); ctx.stroke()
            }
            Component.onCompleted: requestPaint()
        }
        // The turret.
        Rectangle {
            anchors.centerIn: parent
            width: wheel.width * 0.18
            height: width
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.gold }
            }
        }
        // At rest the ball lies in its pocket and turns with the wheel.
        Rectangle {
            visible: !wheel.spinning && wheel.number >= 0
            readonly property real angle: (wheel.pockets.indexOf(wheel.number) / Math.max(1, wheel.pockets.length)) * 2 * Math.PI - Math.PI / 2
            x: wheel.radius + Math.cos(angle) * wheel.radius * 0.68 - width / 2
            y: wheel.radius + Math.sin(angle) * wheel.radius * 0.68 - height / 2
            width: 16
            height: 16
            radius: 8
            color: "white"
            border.color: "#B3A9DC"
        }
    }
    // The ball on its orbit, slowing down as it runs.
    Rectangle {
        visible: wheel.spinning
        x: wheel.radius + Math.cos(wheel.orbit) * wheel.radius * 0.95 - width / 2
        y: wheel.radius + Math.sin(wheel.orbit) * wheel.radius * 0.95 - height / 2
        width: 16
        height: 16
        radius: 8
        color: "white"
        border.color: "#B3A9DC"
    }
    onSpinningChanged: spinning ? run.restart() : run.stop()
    NumberAnimation {
        id: run
        target: wheel
        property: "orbit"
        from: 0
        to: -2 * Math.PI * 18
        duration: 13500
        easing.type: Easing.OutCubic
    }
}
