import QtQuick
import Cardroom.Ui

// Where to pay, on one line, with its copy button.
Rectangle {
    id: root
    property string label: ""
    property string address: ""
    signal copy()
    height: 84
    radius: 18
    color: "#120C2C"
    border.color: Theme.line
    border.width: 2

    Column {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 22 - copyButton.width - 24
        spacing: 2
        Text {
            text: root.label
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
        }
        Text {
            width: parent.width
            text: root.address !== "" ? root.address : "—"
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: Theme.goldText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
            Accessible.name: text
        }
    }
    IconButton {
        id: copyButton
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        label: qsTr("Copy address")
        iconName: "copy"
        enabled: root.address !== ""
        onClicked: root.copy()
    }
}
