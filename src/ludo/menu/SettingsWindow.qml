import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The five ludo switches, stored as they change.
LudoWindow {
    id: root
    required property LudoWindows windows
    title: qsTr("Settings")
    panelHeight: 700

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 14
        Repeater {
            model: root.windows.switches
            Rectangle {
                id: line
                required property var modelData
                width: 580
                height: 90
                radius: 20
                color: Theme.raised
                Text {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.modelData.label
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textLarge
                }
                Switch {
                    id: toggle
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    checked: line.modelData.on
                    Accessible.name: line.modelData.label
                    onToggled: root.windows.setSwitch(line.modelData.key, checked)
                    indicator: Rectangle {
                        implicitWidth: 96
                        implicitHeight: 50
                        radius: 25
                        color: toggle.checked ? Theme.green : "#3A2E70"
                        border.color: Theme.line
                        Behavior on color { ColorAnimation { duration: 150 } }
                        Rectangle {
                            width: 42
                            height: 42
                            radius: 21
                            y: 4
                            x: toggle.checked ? parent.width - width - 4 : 4
                            color: "#FFFFFF"
                            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
                        }
                    }
                }
            }
        }
    }
}
