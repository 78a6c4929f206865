import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// The app's button: gold for the main action, violet or outlined for others.
// Every tap plays the click sound.
Button {
    id: control
    property string variant: "primary" // gold, primary, outline, danger, green
    property string iconName: ""
    property int textSize: Theme.textBody

    implicitHeight: Theme.hit
    implicitWidth: Math.max(160, contentItem.implicitWidth + 56)
    font.family: Theme.bodyFont
    font.pixelSize: textSize
    font.weight: Font.Bold
    Accessible.name: text
    focusPolicy: Qt.TabFocus

    onClicked: Shell.click()

    scale: down ? 0.96 : 1.0
    Behavior on scale { NumberAnimation { duration: 90 } }

    contentItem: ButtonLabel {
        text: control.text
        iconName: control.iconName
        font: control.font
        color: control.variant === "gold" ? Theme.ink : Theme.text
    }

    background: Rectangle {
        radius: height / 2
        opacity: control.enabled ? 1.0 : 0.45
        border.width: control.variant === "outline" || control.variant === "primary" ? 2 : 0
        border.color: control.variant === "outline" ? Theme.line : "#5B48A8"
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: control.variant === "gold" ? Theme.goldLight
                     : control.variant === "danger" ? "#F0566C"
                     : control.variant === "green" ? "#22C07F"
                     : control.variant === "outline" ? "#22194A" : "#3B2C7A"
            }
            GradientStop {
                position: 1.0
                color: control.variant === "gold" ? Theme.gold
                     : control.variant === "danger" ? "#B82440"
                     : control.variant === "green" ? "#0E7A4E"
                     : control.variant === "outline" ? "#1B1340" : "#2A2055"
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "black"
            opacity: control.down ? 0.18 : 0
        }
    }
}
