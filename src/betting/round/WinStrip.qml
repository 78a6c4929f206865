import QtQuick
import Cardroom.Ui

// The last rounds' winners as coloured dots, newest first as the server sends them.
Rectangle {
    id: strip
    property var codes: []
    property var letters: ({})
    property var colours: ({})
    property int cells: 14
    property int cellWidth: 30 // wider cells hold longer texts
    width: row.implicitWidth + 20
    height: 40
    radius: 20
    color: "#99000000"
    visible: codes.length > 0
    Accessible.name: qsTr("Last results")
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Repeater {
            model: Math.min(strip.codes.length, strip.cells)
            Rectangle {
                required property int index
                readonly property string code: strip.codes[index]
                width: strip.cellWidth
                height: 30
                radius: 15
                color: strip.colours[code] || Theme.raised
                border.color: "white"
                border.width: index === 0 ? 2 : 0
                Text {
                    anchors.centerIn: parent
                    text: strip.letters[parent.code] || "?"
                    color: "white"
                    font.family: Theme.bodyFont
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
            }
        }
    }
}
