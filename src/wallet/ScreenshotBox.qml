import QtQuick
import Cardroom.Ui

// The payment screenshot: its preview, or a button that asks for one.
Rectangle {
    id: root
    property string source: ""
    property bool attached: false
    signal pick()
    height: 120
    radius: 18
    color: "#120C2C"
    border.color: root.attached ? Theme.green : Theme.line
    border.width: 2

    Rectangle {
        id: frame
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: parent.height - 24
        radius: 12
        color: Theme.raised
        clip: true
        Image {
            anchors.fill: parent
            visible: root.attached
            source: root.attached ? root.source : ""
            fillMode: Image.PreserveAspectFit
            cache: false
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Screenshot preview")
        }
        TintedIcon {
            anchors.centerIn: parent
            visible: !root.attached
            name: "image"
            width: 44
            height: 44
            color: Theme.muted
        }
    }
    Text {
        anchors.left: frame.right
        anchors.leftMargin: 18
        anchors.right: pickButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.attached ? qsTr("Screenshot attached") : qsTr("Attach a screenshot of the payment")
        wrapMode: Text.Wrap
        color: root.attached ? Theme.text : Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textSmall
    }
    AppButton {
        id: pickButton
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 190
        text: root.attached ? qsTr("Change") : qsTr("Screenshot")
        Accessible.name: qsTr("Attach screenshot")
        variant: "outline"
        iconName: "image"
        onClicked: root.pick()
    }
}
