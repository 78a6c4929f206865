import QtQuick
import Cardroom.Ui

// The oval felt in its wooden rim.
Rectangle {
    x: 22
    y: 70
    width: 1236
    height: 560
    radius: 280
    color: "#5A3214"
    border.color: "#3A1E0A"
    border.width: 4
    Rectangle {
        anchors.fill: parent
        anchors.margins: 16
        radius: 266
        border.color: "#E0B04A"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltLight }
            GradientStop { position: 1; color: Theme.felt }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 26
            radius: 240
            color: "transparent"
            border.color: "#2622C48A"
            border.width: 2
        }
    }
}
