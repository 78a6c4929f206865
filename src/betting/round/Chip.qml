import QtQuick
import Cardroom.Ui

// A casino chip: a coloured disc with white edge marks and its value.
Item {
    id: chip
    property string value: "10"
    property int tone: 0
    readonly property var tones: ["#2E7CF6", "#17A05D", "#D9344B", "#7B4BE8", "#B07A1E", "#1F9EA8"]
    readonly property color body: tones[tone % tones.length]
    implicitWidth: 60
    implicitHeight: 60

    function shortValue(v) {
        const n = Number(v)
        if (n >= 1000)
            return (n / 1000) + "k"
        return v
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: chip.body
        border.color: Qt.darker(chip.body, 1.35)
        border.width: Math.max(1, chip.width * 0.04)
        Repeater {
            model: 8
            Rectangle {
                required property int index
                width: chip.width * 0.2
                height: chip.width * 0.1
                radius: height / 3
                color: "white"
                x: chip.width / 2 - width / 2 + Math.cos(index * Math.PI / 4) * chip.width * 0.4
                y: chip.height / 2 - height / 2 + Math.sin(index * Math.PI / 4) * chip.height * 0.4
                rotation: index * 45 + 90
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.62
            height: width
            radius: width / 2
            color: Qt.lighter(chip.body, 1.12)
            border.color: "white"
            border.width: Math.max(1, chip.width * 0.03)
            Text {
                anchors.centerIn: parent
                text: chip.shortValue(chip.value)
                color: "white"
                font.family: Theme.bodyFont
                font.pixelSize: Math.max(10, chip.width * 0.26)
                font.weight: Font.Black
                style: Text.Outline
                styleColor: Qt.darker(chip.body, 1.6)
            }
        }
    }
}
