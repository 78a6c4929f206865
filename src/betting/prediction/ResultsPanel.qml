import QtQuick
import Cardroom.Ui

// The winning codes of the last rounds, newest first.
PopupPanel {
    id: panel
    property var codes: []
    property var colours: ({})
    property var names: ({})
    title: qsTr("Winning history")
    panelWidth: 760
    panelHeight: 400
    Flow {
        x: 40
        y: 36
        width: 680
        spacing: 12
        Repeater {
            model: panel.codes
            Rectangle {
                required property string modelData
                width: 64
                height: 64
                radius: 32
                color: panel.colours[modelData] || Theme.raised
                border.color: "white"
                border.width: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: label.text
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: panel.names[parent.modelData] || parent.modelData
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: Theme.titleFont
                    font.pixelSize: parent.modelData.length > 1 ? 16 : 30
                    font.weight: Font.Bold
                }
            }
        }
    }
}
