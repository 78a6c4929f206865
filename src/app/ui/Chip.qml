import QtQuick
import QtQuick.Window

// A casino chip: a coloured disc with white edge marks and its value, drawn
// once per value, colour and size and shown as a picture.
Item {
    id: chip
    property string value: "10"
    property int tone: 0
    implicitWidth: 60
    implicitHeight: 60

    Image {
        anchors.fill: parent
        source: "image://chips/" + chip.tone + "/" + chip.value
        // Whole steps of four pixels, so that near sizes share one picture.
        sourceSize.width: Math.ceil(chip.width * Screen.devicePixelRatio / 4) * 4
        sourceSize.height: Math.ceil(chip.height * Screen.devicePixelRatio / 4) * 4
        smooth: true
    }
}
