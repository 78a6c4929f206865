import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// A row of tabs with one highlighted: the tab whose name contains `current`
// stands at full strength and a little larger, the others dimmed and smaller.
// An empty `current` leaves every tab dimmed.
Row {
    id: strip
    property var tabs: [] // [{ name, label, icon }]
    property string current: ""
    property int tabWidth: 200
    signal picked(string name)
    spacing: 10

    Repeater {
        model: strip.tabs
        AppTab {
            id: tab
            required property var modelData
            chosen: strip.current !== "" && modelData.name.indexOf(strip.current) >= 0
            width: strip.tabWidth
            height: Theme.hit
            Accessible.name: modelData.label
            onClicked: { Shell.click(); strip.picked(modelData.name) }
            scale: (chosen ? 1.05 : 0.9) * (down ? 0.96 : 1)
            Behavior on scale { NumberAnimation { duration: 150 } }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: tab.chosen ? "#3B2C7A" : Theme.raised
                border.width: 2
                border.color: tab.chosen ? Theme.goldLight : Theme.line
            }
            Row {
                anchors.centerIn: parent
                spacing: 10
                opacity: tab.chosen ? 1 : 0.62
                Icon {
                    visible: (tab.modelData.icon || "") !== ""
                    name: tab.modelData.icon || ""
                    width: 30
                    height: 30
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: tab.modelData.label
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
