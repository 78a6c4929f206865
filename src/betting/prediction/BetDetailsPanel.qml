import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Prediction

// One bet of the player's, row by row.
PopupPanel {
    id: root
    required property ColourHistory history
    readonly property var names: [qsTr("Order"), qsTr("Period"), qsTr("Contract money"), qsTr("Delivery"),
        qsTr("Fee"), qsTr("Result"), qsTr("Status"), qsTr("Amount"), qsTr("Create time"), qsTr("Select")]
    title: qsTr("Bet Details")
    shown: history.detailsShown
    panelWidth: 640
    panelHeight: 760
    onClosed: history.closeDetails()

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        spacing: 4
        Repeater {
            model: root.history.details
            Rectangle {
                required property string modelData
                required property int index
                width: parent.width
                height: 54
                radius: 12
                color: index % 2 ? "transparent" : Theme.raised
                Text {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.names[parent.index]
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData
                    textFormat: Text.PlainText
                    color: parent.index === 6 ? (parent.modelData === "Passed" ? Theme.green : Theme.red) : Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    font.weight: Font.Bold
                }
            }
        }
    }
}
