import QtQuick
import Cardroom.Ui

// The centred icon and text of an AppButton.
Item {
    id: label
    property string text
    property string iconName
    property font font
    property color color: Theme.text
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Row {
        id: row
        spacing: 10
        anchors.centerIn: parent
        TintedIcon {
            visible: label.iconName !== ""
            name: label.iconName
            color: label.color
            width: visible ? label.font.pixelSize + 6 : 0
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: label.text
            font: label.font
            color: label.color
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
