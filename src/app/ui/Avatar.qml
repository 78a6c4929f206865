import QtQuick
import Qt5Compat.GraphicalEffects
import Cardroom.Ui

// A round player picture with a gold ring; a silhouette until one arrives.
Item {
    id: root
    property url source
    property int size: 64
    property color ring: Theme.goldLight
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.raised
        border.width: 3
        border.color: root.ring
    }
    Icon {
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: width
        name: "bust"
    }
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: 4
        source: Shell.picture(root.source, Shell.pictureRevision)
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        visible: false
        asynchronous: true
    }
    Rectangle {
        id: mask
        anchors.fill: picture
        radius: width / 2
        visible: false
    }
    OpacityMask {
        anchors.fill: picture
        source: picture
        maskSource: mask
    }
}
