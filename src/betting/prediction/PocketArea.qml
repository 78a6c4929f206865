import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// A number or a colour to bet on, in the colours that it pays on; it blinks
// green when it wins.
AbstractButton {
    id: area
    property string name
    property var tones: [Theme.green]
    property bool lit: false
    property int nameSize: 40
    readonly property int chipTop: 44
    Accessible.name: name
    Accessible.role: Accessible.Button
    onClicked: Shell.click()
    scale: down ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: 90 } }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 16
        clip: true
        color: Qt.darker(area.tones[0], 1.6)
        border.width: area.lit ? 5 : 2
        border.color: area.lit ? "#7CF0B5" : Qt.lighter(area.tones[0], 1.4)
        Row {
            anchors.fill: parent
            anchors.margins: 3
            Repeater {
                model: area.tones
                Rectangle {
                    required property color modelData
                    width: (face.width - 6) / area.tones.length
                    height: face.height - 6
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.darker(modelData, 1.05) }
                        GradientStop { position: 1; color: Qt.darker(modelData, 2.1) }
                    }
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: area.lit ? "#6632D17A" : (area.down ? "#22FFFFFF" : "transparent")
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: area.name
            color: "white"
            style: Text.Outline
            styleColor: "#55000000"
            font.family: Theme.titleFont
            font.pixelSize: area.nameSize
            font.weight: Font.Black
        }
    }
}
