import QtQuick
import Cardroom.Ui

// The end of the match here: the places in finish order with the operator's
// prizes for the first two, then those still playing; and the way home.
PopupPanel {
    id: window
    property var finish: ({})
    property bool leaving: false
    signal leave()
    panelWidth: 640
    panelHeight: 370 + 110 * (finish.rows ? finish.rows.length : 1)
    title: "Game Over"
    closable: false
    onFinishChanged: shown = !!finish.shown

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 14
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            name: "trophy"
        }
        Repeater {
            model: window.finish.rows || []
            Rectangle {
                id: row
                required property var modelData
                required property int index
                width: 560
                height: 96
                radius: 22
                color: modelData.own ? "#4A3C8A" : Theme.raised
                border.color: modelData.own ? Theme.goldLight : Theme.line
                border.width: 2
                Rectangle {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 48
                    radius: 24
                    visible: row.modelData.place > 0
                    gradient: Gradient {
                        GradientStop { position: 0; color: row.modelData.place === 1 ? Theme.goldLight : "#D7D3E8" }
                        GradientStop { position: 1; color: row.modelData.place === 1 ? Theme.gold : "#8F88AD" }
                    }
                    Text {
                        anchors.centerIn: parent
                        text: row.modelData.place
                        color: Theme.ink
                        font.family: Theme.titleFont
                        font.pixelSize: 26
                        font.bold: true
                    }
                }
                Avatar {
                    x: 80
                    anchors.verticalCenter: parent.verticalCenter
                    size: 68
                    source: "image://pictures/avatar/" + encodeURIComponent(row.modelData.avatar)
                }
                Text {
                    x: 164
                    width: 220
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    font.bold: true
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    visible: row.index === 0 || (row.index === 1 && window.finish.secondShown)
                    Icon { width: 34; height: 34; name: "coin" }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.index === 0 ? window.finish.first : window.finish.second
                        color: Theme.goldLight
                        font.family: Theme.titleFont
                        font.pixelSize: Theme.textLarge
                        font.bold: true
                    }
                }
            }
        }
        Item { width: 1; height: 10 }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "gold"
            text: window.leaving ? "Leaving…" : "Leave"
            enabled: !window.leaving
            Accessible.name: "Leave table"
            onClicked: window.leave()
        }
    }
}
