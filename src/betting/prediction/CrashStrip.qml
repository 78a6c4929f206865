import QtQuick
import Cardroom.Ui

// The crash points of the last flights, newest first, coloured by how high
// each flight went.
Item {
    id: strip
    property var points: []
    property int most: 10
    clip: true
    Accessible.role: Accessible.List

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: strip.points.slice(0, strip.most)
            Rectangle {
                required property string modelData
                readonly property real value: Number(modelData)
                visible: modelData !== ""
                width: label.implicitWidth + 24
                height: 36
                radius: 18
                color: "#160F36"
                border.width: 2
                border.color: value >= 10 ? Theme.red : value >= 2 ? Theme.violet : Theme.blue
                Accessible.role: Accessible.StaticText
                Accessible.name: label.text
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: parent.modelData + "x"
                    textFormat: Text.PlainText
                    color: parent.value >= 10 ? "#FF8FA0" : parent.value >= 2 ? "#C9A8FF" : "#8CC4FF"
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.Bold
                }
            }
        }
    }
}
