import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The fortune wheel: eight sectors that spin five turns onto the drawn one
// in four seconds, the free turn's countdown and the window's own counter.
LudoWindow {
    id: root
    required property FortuneWheelManager wheel
    property real progress: 0
    property real counted: wheel.coins
    title: qsTr("Fortune wheel")
    panelHeight: 1000
    onClosed: wheel.close()

    readonly property var colours: ["#F0566C", "#2E8BFF", "#16A56B", "#E89A1C", "#8A4DFF", "#19B5C9", "#FF7A2E", "#D63FA8"]

    function eased(p) {
        const t = Math.max(0, Math.min(1, p))
        return t * t * t * (t * (6 * t - 15) + 10)
    }

    Behavior on counted { NumberAnimation { duration: 500 } }
    Connections {
        target: root.wheel
        function onSpinsChanged() { spin.restart() }
    }
    NumberAnimation {
        id: spin
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 4000
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 14
        Icon { name: "coin"; width: 50; height: 50; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: Math.floor(root.counted)
            color: Theme.goldText
            font.family: Theme.titleFont
            font.pixelSize: 46
            font.weight: Font.Bold
            Accessible.name: qsTr("Wheel coins %1").arg(root.wheel.coins)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.wheel.deltaText
            visible: root.wheel.deltaShown
            color: root.wheel.deltaText.startsWith("-") ? "#FF7A8C" : "#4BE3A1"
            font.family: Theme.titleFont
            font.pixelSize: 36
            font.weight: Font.Bold
        }
    }

    Item {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: 560
        height: 560
        Rectangle {
            anchors.centerIn: parent
            width: 572
            height: 572
            radius: 286
            color: "#120B2E"
            border.color: Theme.goldLight
            border.width: 8
        }
        Item {
            id: disc
            anchors.fill: parent
            rotation: root.wheel.spinning
                      ? root.wheel.startAngle + (root.wheel.finalAngle - root.wheel.startAngle) * root.eased(root.progress)
                      : root.wheel.startAngle
            Canvas {
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d")
                    const n = root.wheel.sectors.length
                    const r = width / 2
                    ctx.reset()
                    for (let i = 0; i < n; ++i) {
                        // Sector i lands under the pointer at 360 / n × (i + 1) degrees.
                        const centre = (-(360 / n) * (i + 1) - 90) * Math.PI / 180
                        const half = Math.PI / n
                        ctx.beginPath()
                        ctx.moveTo(r, r)
                        ctx.arc(r, r, r - 6, centre - half, centre + half)
                        ctx.closePath()
                        ctx.fillStyle = root.colours[i % root.colours.length]
                        ctx.fill()
                        ctx.strokeStyle = "#FFFFFF55"
                        ctx.lineWidth = 3
                        ctx.stroke()
                    }
                }
            }
            Repeater {
                model: root.wheel.sectors
                Item {
                    required property int index
                    required property int modelData
                    anchors.fill: parent
                    rotation: -(360 / root.wheel.sectors.length) * (index + 1)
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 46
                        text: parent.modelData
                        color: "#FFFFFF"
                        style: Text.Outline
                        styleColor: "#00000066"
                        font.family: Theme.titleFont
                        font.pixelSize: 36
                        font.weight: Font.Bold
                    }
                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 92; width: 40; height: 40; name: "coin" }
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 110
                height: 110
                radius: 55
                color: Theme.surface
                border.color: Theme.goldLight
                border.width: 6
                Icon { anchors.centerIn: parent; width: 64; height: 64; name: "star" }
            }
        }
        // The pointer.
        Canvas {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            width: 60
            height: 70
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(width, 0)
                ctx.lineTo(width / 2, height)
                ctx.closePath()
                ctx.fillStyle = "#FFD66B"
                ctx.fill()
                ctx.strokeStyle = "#7A4A00"
                ctx.lineWidth = 3
                ctx.stroke()
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + stage.height + 34
        spacing: 18
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Icon { name: "clock"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: root.wheel.freeAvailable ? qsTr("Free turn: Ready!") : qsTr("Free turn in %1").arg(root.wheel.timerText)
                color: root.wheel.freeAvailable ? "#4BE3A1" : Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
            }
        }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 400
            implicitHeight: 88
            textSize: Theme.textLarge
            variant: root.wheel.freeAvailable ? "green" : "gold"
            enabled: root.wheel.turnEnabled
            text: root.wheel.freeAvailable ? qsTr("Spin for free") : qsTr("Spin for %1").arg(root.wheel.turnCost)
            Accessible.name: qsTr("Spin")
            onClicked: root.wheel.TurnWheelButtonClick()
        }
    }
}
