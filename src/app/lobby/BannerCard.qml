import QtQuick
import Cardroom.Ui

// The operator's banners, one at a time, each for five seconds.
Rectangle {
    id: root
    property int count: 0
    property int revision: 0
    property int current: 0
    radius: 24
    clip: true
    border.width: 2
    border.color: "#B388FF"
    gradient: Gradient {
        GradientStop { position: 0; color: "#8F4BFF" }
        GradientStop { position: 0.6; color: "#B23BB0" }
        GradientStop { position: 1; color: "#D62E7A" }
    }
    Accessible.name: qsTr("Banners")

    Timer {
        interval: 5000
        repeat: true
        running: root.count > 1 && root.visible
        onTriggered: root.current = (root.current + 1) % root.count
    }

    // Without a banner from the operator, the tournament stands in.
    Item {
        anchors.fill: parent
        visible: root.count === 0
        Rectangle {
            width: 240; height: 240; radius: 120
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            color: "white"
            opacity: 0.12
        }
        Icon { name: "trophy"; width: 170; height: 170; anchors.horizontalCenter: parent.horizontalCenter; y: 76 }
        Text {
            x: 28
            y: 310
            text: qsTr("Rummy\nTournament")
            font.family: Theme.titleFont
            font.pixelSize: 40
            font.weight: Font.Black
            lineHeight: 0.9
            color: "white"
        }
        Text {
            x: 28
            y: 408
            text: qsTr("Play daily, climb the table")
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            color: "#F0E6FF"
        }
    }

    // Operator banners are wide: each slides slowly past the card while it shows.
    Repeater {
        model: root.count
        Image {
            id: banner
            required property int index
            readonly property bool current: index === root.current
            height: root.height
            width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : root.width
            source: "image://pictures/banner/" + index + "?" + root.revision
            fillMode: Image.PreserveAspectCrop
            opacity: current ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 450 } }
            NumberAnimation on x {
                running: banner.current && root.visible
                from: 0
                to: Math.min(0, root.width - banner.width)
                duration: 5000
                easing.type: Easing.InOutSine
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        spacing: 8
        Repeater {
            model: Math.max(root.count, 3)
            Rectangle {
                required property int index
                width: index === root.current ? 28 : 10
                height: 10
                radius: 5
                color: "white"
                opacity: index === root.current ? 1 : 0.5
                Behavior on width { NumberAnimation { duration: 200 } }
            }
        }
    }
}
