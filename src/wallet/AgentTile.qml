import QtQuick
import Cardroom.Ui

// One agent who serves the amount, with the price and a way to talk.
Rectangle {
    id: root
    property string name: ""
    property string line: ""
    signal chat()
    width: 280
    height: 250
    radius: 22
    color: Theme.raised
    border.color: "#5B48B0"
    border.width: 2
    Accessible.role: Accessible.ListItem
    Accessible.name: name + " " + line

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        width: parent.width - 40
        spacing: 8
        Rectangle {
            width: 64
            height: 64
            radius: 32
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#3A2C78"
            TintedIcon { anchors.centerIn: parent; name: "agent"; width: 40; height: 40; color: Theme.goldLight }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.line
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            color: Theme.goldText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
        }
    }
    AppButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: parent.width - 40
        text: qsTr("Chat")
        Accessible.name: qsTr("Chat with %1").arg(root.name)
        variant: "gold"
        iconName: "chat"
        onClicked: root.chat()
    }
}
