import QtQuick
import Cardroom.Ui

// The operator's banners on an endless strip that slides from one to the next.
Rectangle {
    id: root
    property int count: 0
    property int revision: 0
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

    // The home's carousel says where the strip stands; the view only tweens there.
    property var carousel: null
    property real offset: 0
    readonly property int slots: count > 0 ? count + 1 : 0
    readonly property int current: count > 0 && slots > 1 ? Math.round(offset * (slots - 1)) % count : 0

    NumberAnimation { id: slide; target: root; property: "offset"; easing.type: Easing.OutQuad }
    Connections {
        target: root.carousel
        function onMoved() {
            slide.stop()
            if (root.carousel.slideMs > 0) {
                slide.to = root.carousel.position
                slide.duration = root.carousel.slideMs
                slide.start()
            } else {
                root.offset = root.carousel.position
            }
        }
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

    // The operator's banners side by side, the first once more at the end.
    Row {
        x: -root.offset * Math.max(0, root.slots - 1) * root.width
        Repeater {
            model: root.slots
            Image {
                required property int index
                width: root.width
                height: root.height
                source: "image://pictures/banner/" + (index % root.count) + "?" + root.revision
                fillMode: Image.PreserveAspectCrop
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
