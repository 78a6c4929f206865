import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// A side of the table to bet on: its stake label, its name and its colour.
// It glows when it wins and blinks green with the result.
AbstractButton {
    id: area
    property string name
    property string label
    property color tone: Theme.blue
    property bool winner: false
    property bool green: false
    property int nameSize: 40
    // A low area: the name on top, the stake under it, the chips below both.
    property bool compact: false
    readonly property int chipTop: compact ? 66 : 54
    // The stake and the name; the table lifts them above its flying chips,
    // and they follow the area wherever they are drawn.
    readonly property Item labels: texts
    Accessible.name: name
    Accessible.role: Accessible.Button
    onClicked: Shell.click()

    function placeIn(layer, ax, ay) {
        return layer === area || !layer ? Qt.point(0, 0) : area.mapToItem(layer, 0, 0)
    }

    Rectangle {
        anchors.fill: parent
        radius: 18
        border.width: area.winner ? 5 : 2
        border.color: area.winner ? Theme.goldLight : Qt.lighter(area.tone, 1.5)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(area.tone, 1.25) }
            GradientStop { position: 1; color: Qt.darker(area.tone, 2.2) }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: area.green ? "#6632D17A" : (area.down ? "#22FFFFFF" : "transparent")
        }
    }

    Item {
        id: texts
        readonly property point at: area.placeIn(parent, area.x, area.y)
        x: at.x
        y: at.y
        width: area.width
        height: area.height
        visible: area.visible
        opacity: parent === area ? 1 : area.opacity
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: area.compact ? 34 : 10
            width: parent.width - (area.compact ? 24 : 40)
            height: area.compact ? 28 : 36
            radius: 18
            color: "#66000000"
            Text {
                anchors.centerIn: parent
                text: area.label
                color: Theme.goldText
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                font.weight: Font.Bold
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: area.compact ? 4 : parent.height - 12 - height
            text: area.name
            color: "white"
            font.family: Theme.titleFont
            font.pixelSize: area.nameSize
            font.weight: Font.Black
            opacity: 0.92
        }
    }
}
