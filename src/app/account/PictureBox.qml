import QtQuick
import Cardroom.Ui

// A document picture of the account forms and the button that picks it.
Column {
    id: root
    required property string label
    property url source
    property bool has: false
    property bool canUpload: true
    signal upload()
    spacing: 10

    Rectangle {
        width: root.width
        height: 150
        radius: 18
        color: "#120C2C"
        border.color: Theme.line
        border.width: 2
        Image {
            anchors.fill: parent
            anchors.margins: 8
            source: root.source
            fillMode: Image.PreserveAspectFit
            visible: root.has
            asynchronous: true
        }
        Column {
            anchors.centerIn: parent
            visible: !root.has
            spacing: 8
            TintedIcon { name: "image"; color: Theme.muted; width: 44; height: 44; anchors.horizontalCenter: parent.horizontalCenter }
            Text {
                text: qsTr("No picture yet")
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textSmall
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
    AppButton {
        width: root.width
        visible: root.canUpload
        text: root.label
        variant: "outline"
        iconName: "image"
        onClicked: root.upload()
    }
}
