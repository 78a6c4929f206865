import QtQuick
import Cardroom.Ui

// The coin of Head and Tail: it turns in the air while `flipping` and comes
// down on the face of `headUp`; at rest it shows `face` ("0" head, "1" tail).
Item {
    id: coin
    property bool flipping: false
    property bool headUp: true
    property string face: "0"
    property real angle: face === "1" ? 180 : 0
    property real lift: 0
    readonly property bool showingHead: Math.cos(angle * Math.PI / 180) >= 0
    width: 150
    height: 150
    Accessible.role: Accessible.Graphic
    Accessible.name: flipping ? qsTr("Coin in the air") : (face === "1" ? qsTr("Coin shows tail") : qsTr("Coin shows head"))

    // `flipping` and `headUp` change together; the toss starts once both
    // have, or it would come down on the last round's face.
    onFlippingChanged: if (flipping) tossSoon.restart()
    Timer { id: tossSoon; interval: 0; onTriggered: coin.startToss() }
    onFaceChanged: if (face !== "" && !toss.running) angle = face === "1" ? 180 : 0

    function startToss() {
        if (!flipping)
            return
        toss.stop()
        angle = angle % 360
        turn.to = 360 * 8 + (headUp ? 0 : 180)
        toss.start()
    }
    ParallelAnimation {
        id: toss
        NumberAnimation { id: turn; target: coin; property: "angle"; duration: 2800; easing.type: Easing.OutQuad }
        SequentialAnimation {
            NumberAnimation { target: coin; property: "lift"; to: -70; duration: 900; easing.type: Easing.OutQuad }
            NumberAnimation { target: coin; property: "lift"; to: 0; duration: 1300; easing.type: Easing.OutBounce }
        }
    }

    // Its shadow on the felt shrinks as it rises.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 14
        width: parent.width * (0.9 + coin.lift / 300)
        height: 18
        radius: 9
        color: "#55000000"
    }
    Item {
        id: body
        width: parent.width
        height: parent.height
        transform: [
            Rotation { origin.x: body.width / 2; origin.y: body.height / 2; axis { x: 1; y: 0; z: 0 } angle: coin.angle },
            Translate { y: coin.lift }
        ]
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border.color: "#9A5B0C"
            border.width: 6
            gradient: Gradient {
                GradientStop { position: 0; color: coin.showingHead ? Theme.goldLight : "#E9E4F5" }
                GradientStop { position: 1; color: coin.showingHead ? Theme.gold : "#9C95B8" }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 28
            height: width
            radius: width / 2
            color: "transparent"
            border.color: coin.showingHead ? "#B8740F" : "#6E6790"
            border.width: 3
        }
        // The tail side is seen from behind, so its marks turn back upright.
        Item {
            anchors.fill: parent
            transform: Scale { origin.y: body.height / 2; yScale: coin.showingHead ? 1 : -1 }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.2
                width: parent.width * 0.36
                height: width
                name: coin.showingHead ? "crown" : "star"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.56
                text: coin.showingHead ? qsTr("HEAD") : qsTr("TAIL")
                color: coin.showingHead ? "#7A4508" : "#3B3560"
                font.family: Theme.titleFont
                font.pixelSize: Math.round(parent.width * 0.17)
                font.weight: Font.Black
            }
        }
    }
}
