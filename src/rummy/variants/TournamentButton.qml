import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// A tournament row's main button: gold to join, green to take the seat, grey
// once expired; the label may carry the server's colour.
Button {
    id: control
    property string look: "plain"
    property string label: ""
    implicitWidth: 200
    implicitHeight: 64
    font.family: Theme.bodyFont
    font.pixelSize: 22
    font.weight: Font.Bold
    scale: down ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 90 } }
    onClicked: Shell.click()

    contentItem: Text {
        text: control.label
        textFormat: Text.RichText
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.look === "plain" && control.enabled ? Theme.ink : control.enabled ? Theme.text : Theme.muted
    }
    background: Rectangle {
        radius: height / 2
        border.width: control.look === "plain" && !control.enabled ? 2 : 0
        border.color: Theme.line
        gradient: Gradient {
            GradientStop {
                position: 0
                color: control.look === "green" ? "#22C07F"
                     : control.look === "grey" ? "#D8D5DE"
                     : control.enabled ? Theme.goldLight : "#3B2C7A"
            }
            GradientStop {
                position: 1
                color: control.look === "green" ? "#0E7A4E"
                     : control.look === "grey" ? "#A9A5B3"
                     : control.enabled ? Theme.gold : "#2A2055"
            }
        }
        // The seat is open: the button breathes.
        SequentialAnimation on opacity {
            running: control.look === "green"
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.72; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.72; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
}
