import QtQuick
import Cardroom.Ui

// A player at the table: picture, name and, where the game shows them, coins.
Item {
    id: seat
    property string name
    property string coin
    property url avatar
    width: 130
    height: 130
    Accessible.name: name
    Avatar {
        id: face
        size: 72
        anchors.horizontalCenter: parent.horizontalCenter
        source: seat.avatar
    }
    Rectangle {
        anchors.top: face.bottom
        anchors.topMargin: -8
        anchors.horizontalCenter: parent.horizontalCenter
        width: 124
        height: 56
        radius: 10
        color: "#E0120C2C"
        border.color: Theme.line
        border.width: 1
        Column {
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 116
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: seat.name
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: seat.coin !== ""
                text: seat.coin
                Accessible.name: qsTr("%1 has %2").arg(seat.name).arg(seat.coin)
                textFormat: Text.PlainText
                color: Theme.goldText
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
            }
        }
    }
}
