import QtQuick
import Cardroom.Ui

// A QR picture on a white card, or a note while it is not there yet.
Rectangle {
    id: root
    property string source: ""
    property bool ready: false
    property string waitingText: qsTr("Loading QR code…")
    width: 280
    height: 280
    radius: 22
    color: ready ? "#FFFFFF" : Theme.raised
    border.color: ready ? Theme.goldLight : Theme.line
    border.width: 2

    Image {
        anchors.fill: parent
        anchors.margins: 14
        visible: root.ready
        source: root.ready ? root.source : ""
        fillMode: Image.PreserveAspectFit
        smooth: false
        cache: false
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("QR code")
    }
    Column {
        anchors.centerIn: parent
        visible: !root.ready
        spacing: 14
        width: parent.width - 40
        TintedIcon { name: "qrcode"; width: 72; height: 72; color: Theme.muted; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.waitingText
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
        }
    }
}
