import QtQuick
import Cardroom.Ui

// One line of the ticket list, or its column heads.
Rectangle {
    id: row
    property bool header: false
    property string number
    property string description
    property string status
    property string category
    property string date
    height: header ? 40 : 76
    radius: 16
    color: header ? "transparent" : Theme.raised
    Accessible.name: header ? "" : qsTr("Ticket %1: %2, %3").arg(number).arg(description).arg(status)

    readonly property color ink: header ? Theme.muted : Theme.text
    readonly property int size: header ? Theme.textSmall : Theme.textBody

    Row {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        Text { width: 44; text: row.number; color: row.ink; font.family: Theme.bodyFont; font.pixelSize: row.size; font.weight: row.header ? Font.Normal : Font.Bold; anchors.verticalCenter: parent.verticalCenter }
        Text {
            width: row.width - 44 - 150 - 140 - 130 - 4 * 16 - 36
            text: row.description
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: row.ink
            font.family: Theme.bodyFont
            font.pixelSize: row.size
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            width: 150
            text: row.status
            color: row.header ? Theme.muted
                 : row.status === "Resolved" ? Theme.green
                 : row.status === "Processing" ? Theme.blue : Theme.goldText
            font.family: Theme.bodyFont
            font.pixelSize: row.size
            font.weight: row.header ? Font.Normal : Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
        Text { width: 140; text: row.category; color: row.ink; font.family: Theme.bodyFont; font.pixelSize: row.size; anchors.verticalCenter: parent.verticalCenter }
        Text { width: 130; text: row.date; color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textSmall; lineHeight: 1.05; anchors.verticalCenter: parent.verticalCenter }
    }
}
