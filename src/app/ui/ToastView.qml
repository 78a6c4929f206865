import QtQuick

// Shows the app's one toast near the bottom of the screen.
Rectangle {
    id: root
    required property var toasts
    readonly property bool shown: toasts.shown
    // The space below the toast; an open panel has its buttons where the
    // toast would stand, so the window drops it below the panel then.
    property int bottomGap: 130
    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - height - bottomGap + (shown ? 0 : 30)
    width: Math.min(label.implicitWidth + 72, parent.width - 80)
    height: label.implicitHeight + 32
    radius: height / 2
    z: 200
    opacity: shown ? 1 : 0
    visible: opacity > 0
    color: toasts.kind === "error" || toasts.kind === "loss" ? "#5A1A2C"
         : toasts.kind === "win" ? "#0F5A3C" : "#2E2466"
    border.width: 2
    border.color: toasts.kind === "error" || toasts.kind === "loss" ? Theme.red
                : toasts.kind === "win" ? Theme.goldLight : Theme.line
    Behavior on opacity { NumberAnimation { duration: 180 } }
    Behavior on y { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: toasts.text

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.parent.width - 150)
        text: root.toasts.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
        font.weight: Font.DemiBold
    }
}
