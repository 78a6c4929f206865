import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// The panel's left column of choices, the chosen one framed in gold.
Column {
    id: menu
    property var entries: [] // [{ name, label }]
    property string current: ""
    signal picked(string name)
    spacing: 6
    width: 200

    Repeater {
        model: menu.entries
        AppTab {
            id: entry
            required property var modelData
            chosen: menu.current === modelData.name
            width: menu.width
            height: Theme.hit - 12
            Accessible.name: modelData.label
            onClicked: { Shell.click(); menu.picked(modelData.name) }
            background: Rectangle {
                radius: 16
                color: entry.chosen ? "#3B2C7A" : (entry.down ? Theme.raised : "transparent")
                border.width: entry.chosen ? 2 : 0
                border.color: Theme.goldLight
            }
            contentItem: Text {
                leftPadding: 20
                text: entry.modelData.label
                color: entry.chosen ? Theme.text : Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                font.weight: entry.chosen ? Font.Bold : Font.DemiBold
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
