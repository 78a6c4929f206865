import QtQuick
import Cardroom.Ui

// A labelled input of the account forms.
Column {
    id: root
    required property string label
    property string value
    property bool readOnly: false
    property bool secret: false
    property string hint: ""
    signal edited(string text)
    spacing: 8

    Text {
        text: root.label
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }
    AppTextField {
        width: root.width
        label: root.label
        placeholderText: root.hint
        text: root.value
        readOnly: root.readOnly
        opacity: root.readOnly ? 0.6 : 1
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        onTextEdited: root.edited(text)
    }
}
