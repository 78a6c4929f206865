import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Rummy.Core

// Create a private point rummy table with a boot of one's choice, or join a
// friend's by its code.
PopupPanel {
    id: root
    required property PrivateTableHandler manager
    required property var panels
    title: qsTr("Private Rummy")
    shown: true
    onFinished: panels.close()

    Column {
        x: 40
        y: 24
        width: 440
        spacing: 16
        Text { text: qsTr("Create a table"); color: Theme.goldLight; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
        Text { text: root.manager.chipsText; textFormat: Text.PlainText; color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody }
        Text {
            text: root.manager.valueText
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Slider {
            id: slider
            width: parent.width
            height: Theme.hit
            from: root.manager.minValue
            to: root.manager.maxValue
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: root.manager.value
            onMoved: root.manager.PrintSliderValue(Math.round(value))
            Accessible.name: qsTr("Boot value")
        }
        Row {
            width: parent.width
            Text { width: parent.width / 2; text: root.manager.minValue; color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textSmall }
            Text { width: parent.width / 2; horizontalAlignment: Text.AlignRight; text: root.manager.maxValue; color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textSmall }
        }
        AppTextField {
            id: boot
            width: parent.width
            placeholderText: qsTr("Or type a boot amount")
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: qsTr("Boot amount")
        }
        AppButton { text: qsTr("Create"); variant: "gold"; width: parent.width; onClicked: root.manager.createtable(boot.text) }
    }
    Rectangle { x: 510; y: 30; width: 2; height: 440; color: Theme.line }
    Column {
        x: 550
        y: 24
        width: 420
        spacing: 16
        Text { text: qsTr("Join a table"); color: Theme.goldLight; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
        Text { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Type the code a friend shared with you."); color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody }
        AppTextField {
            id: code
            width: parent.width
            placeholderText: qsTr("Table code")
            Accessible.name: qsTr("Table code")
        }
        AppButton { text: qsTr("Join"); variant: "primary"; width: parent.width; onClicked: root.manager.JoinRummyPrivate(code.text) }
    }
}
