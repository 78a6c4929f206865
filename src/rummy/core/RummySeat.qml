import QtQuick
import QtQuick.Shapes
import Cardroom.Ui

// One seat at the rummy table: the occupant's picture in a ring that fills
// as the turn runs out, the name and balance below; an empty chair otherwise.
Item {
    id: seat
    property var info: ({})
    readonly property bool occupied: info.occupied === true
    width: 128
    height: 124
    Accessible.role: Accessible.StaticText
    Accessible.name: occupied ? qsTr("Seat %1").arg(info.name) : qsTr("Empty seat")

    Item {
        id: ring
        width: 84
        height: 84
        anchors.horizontalCenter: parent.horizontalCenter
        Avatar {
            anchors.centerIn: parent
            size: 74
            source: seat.occupied ? seat.info.picture : ""
            ring: seat.info.turn ? "#7CF0B5" : Theme.goldLight
            opacity: seat.occupied ? (seat.info.dropped ? 0.45 : 1) : 0.35
        }
        // The turn: the ring fills from the top with the time used.
        Shape {
            anchors.fill: parent
            visible: seat.occupied && seat.info.turn === true && seat.info.timerShown === true
            ShapePath {
                strokeColor: (seat.info.seconds || 30) <= 5 ? Theme.red : "#2BD98B"
                strokeWidth: 6
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    objectName: "turnRing"
                    centerX: 42; centerY: 42; radiusX: 39; radiusY: 39
                    startAngle: -90
                    sweepAngle: 360 * (seat.info.fill || 0)
                }
            }
        }
    }
    // The turn's seconds, on a plate beside the ring so that they read on
    // the felt and on the rim alike.
    Rectangle {
        id: secondsPlate
        readonly property bool low: (seat.info.seconds || 30) <= 5
        anchors.left: ring.right
        anchors.leftMargin: -4
        y: 4
        z: 3
        width: Math.max(36, secondsText.implicitWidth + 14)
        height: 28
        radius: 14
        color: "#F0120C2C"
        border.color: low ? Theme.red : "#2BD98B"
        border.width: 2
        visible: seat.occupied && seat.info.turn === true && seat.info.timerShown === true
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("%1 seconds left").arg(seat.info.seconds)
        Text {
            id: secondsText
            anchors.centerIn: parent
            text: seat.info.seconds
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: 16
            font.weight: Font.Bold
        }
    }
    // Seated but not dealt into the game in play.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        z: 2
        width: outText.implicitWidth + 16
        height: 24
        radius: 12
        color: "#E62A2055"
        border.color: Theme.goldLight
        visible: seat.occupied && seat.info.out === true && seat.info.dropped !== true
        Text {
            id: outText
            anchors.centerIn: parent
            text: qsTr("Waiting")
            color: Theme.goldLight
            font.family: Theme.bodyFont
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("%1 waiting").arg(seat.info.name)
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 118
        height: 50
        radius: 10
        color: "#E6120C2C"
        border.color: Theme.line
        visible: seat.occupied
        Column {
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: seat.info.name || ""
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: seat.info.dropped ? qsTr("Dropped") : (seat.info.balance || "")
                textFormat: Text.PlainText
                Accessible.name: seat.info.dropped ? qsTr("%1 dropped").arg(seat.info.name) : text
                color: seat.info.dropped ? Theme.red : Theme.goldLight
                font.family: Theme.bodyFont
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }
    }
    // An empty chair's word sits on a plate like a name's, so that it reads
    // on the felt as well as on the rim.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 74
        width: waitingText.implicitWidth + 24
        height: 32
        radius: 10
        color: "#B3120C2C"
        border.color: Theme.line
        visible: !seat.occupied
        Text {
            id: waitingText
            anchors.centerIn: parent
            text: qsTr("Waiting…")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: 16
        }
    }
}
