import QtQuick
import Cardroom.Ui

// One table of a list, or the column heads: evenly spread texts and a join button.
Rectangle {
    id: row
    property bool header: false
    property var cells: []
    property var columns: []
    property bool joinable: true
    property string joinName: ""
    signal joined()
    height: header ? 40 : 76
    radius: 18
    color: header ? "transparent" : Theme.raised
    border.width: header ? 0 : 1
    border.color: Theme.line

    readonly property real cellWidth: (width - 220) / Math.max(1, cells.length)

    Row {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: row.cells
            Text {
                required property var modelData
                required property int index
                readonly property bool money: !row.header && row.columns.length > index && !!row.columns[index].money
                width: row.cellWidth
                text: (money ? "₹ " : "") + modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: row.header ? Theme.muted : money ? Theme.goldText : Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: row.header ? Theme.textSmall : Theme.textLarge
                font.weight: row.header ? Font.DemiBold : Font.Bold
            }
        }
    }

    AppButton {
        visible: !row.header
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: 60
        width: 170
        text: qsTr("Join")
        variant: "gold"
        enabled: row.joinable
        Accessible.name: row.joinName
        onClicked: row.joined()
    }
}
