import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Tables

// The private teen patti table (create with a boot, or join by number) and the
// custom boot table (create only).
PopupPanel {
    id: root
    required property TeenPattiBootDialog manager
    required property var panels
    title: manager.custom ? qsTr("Custom Boot") : qsTr("Private Table")
    shown: true
    onFinished: panels.close()

    component Label: Text {
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Column {
        x: 40
        y: 24
        width: root.manager.custom ? 900 : 440
        spacing: 14
        Text { text: qsTr("Create a table"); color: Theme.goldLight; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
        Label { text: root.manager.chipsText; color: Theme.muted }
        Label { text: root.manager.valueText; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
        Row {
            visible: !root.manager.custom
            spacing: 28
            Label { text: root.manager.maxBlindText; color: Theme.goldText }
            Label { text: root.manager.potText; color: Theme.goldText }
        }
        Slider {
            width: parent.width
            height: Theme.hit
            enabled: root.manager.bound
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
            Label { width: parent.width / 2; text: root.manager.minValue; color: Theme.muted; font.pixelSize: Theme.textSmall }
            Label { width: parent.width / 2; horizontalAlignment: Text.AlignRight; text: root.manager.maxValue; color: Theme.muted; font.pixelSize: Theme.textSmall }
        }
        AppTextField {
            id: boot
            width: parent.width
            placeholderText: qsTr("Or type a boot amount")
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: qsTr("Boot amount")
            onTextEdited: root.manager.PrintCustomValue(text)
        }
        AppButton { text: qsTr("Create"); variant: "gold"; width: parent.width; onClicked: root.manager.createtable(boot.text) }
    }
    Rectangle { visible: !root.manager.custom; x: 510; y: 30; width: 2; height: 440; color: Theme.line }
    Column {
        visible: !root.manager.custom
        x: 550
        y: 24
        width: 420
        spacing: 16
        Text { text: qsTr("Join a table"); color: Theme.goldLight; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
        Text { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Type the table number a friend shared with you."); color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody }
        AppTextField {
            id: code
            width: parent.width
            placeholderText: qsTr("Table number")
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: qsTr("Table number")
        }
        AppButton { text: qsTr("Join"); variant: "primary"; width: parent.width; onClicked: root.manager.JoinTPPrivate(code.text) }
    }
}
