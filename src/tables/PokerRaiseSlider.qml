import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// The slider raise of a betting panel: 0 to 100 over one to two times the
// first bet, its amount beside the track, and its own raise button.
Row {
    id: bar
    required property var manager
    spacing: 12
    Slider {
        id: slider
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        height: 36
        from: 0
        to: 100
        value: bar.manager.sliderValue
        onMoved: bar.manager.SliderRaise(value)
        Accessible.name: qsTr("Raise amount")
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - 4
            width: slider.availableWidth
            height: 8
            radius: 4
            color: "#50000000"
            Rectangle { width: slider.visualPosition * parent.width; height: parent.height; radius: 4; color: Theme.goldLight }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - 13
            width: 26
            height: 26
            radius: 13
            color: Theme.goldText
            border.color: "#5A3214"
            border.width: 2
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        text: "₹ " + bar.manager.slidertext
        textFormat: Text.PlainText
        color: Theme.goldText
        font.family: Theme.titleFont
        font.pixelSize: Theme.textBody
        font.weight: Font.Bold
    }
    AppButton { anchors.verticalCenter: parent.verticalCenter; text: qsTr("RAISE"); variant: "gold"; onClicked: bar.manager.SliderRaiseButton() }
}
