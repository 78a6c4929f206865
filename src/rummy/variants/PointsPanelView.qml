import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Rummy.Variants

// The points of the finished deals: a column per player, a row per deal.
PopupPanel {
    id: root
    required property PointsPanel manager
    required property var panels
    title: qsTr("Points")
    shown: true
    panelWidth: 980
    panelHeight: 560
    onFinished: panels.close()

    readonly property real dealWidth: 140
    readonly property real columnWidth: (880 - dealWidth) / Math.max(1, manager.headers.length)

    Column {
        x: 50
        y: 24
        spacing: 0
        Row {
            height: 52
            Text {
                width: root.dealWidth
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Deal")
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
            Repeater {
                model: root.manager.headers
                Text {
                    required property string modelData
                    width: root.columnWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.goldLight
                    font.family: Theme.bodyFont
                    font.pixelSize: 18
                    font.weight: Font.Bold
                }
            }
        }
        Rectangle { width: 880; height: 2; color: Theme.line }
        ListView {
            width: 880
            height: 330
            clip: true
            model: root.manager.rows
            delegate: Rectangle {
                id: line
                required property int index
                required property var modelData
                width: 880
                height: 56
                color: index % 2 ? "transparent" : Theme.raised
                radius: 8
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: root.dealWidth
                        leftPadding: 16
                        text: line.index + 1
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: 20
                        font.weight: Font.Bold
                    }
                    Repeater {
                        model: line.modelData
                        Text {
                            required property string modelData
                            width: root.columnWidth
                            text: modelData
                            color: Theme.text
                            font.family: Theme.bodyFont
                            font.pixelSize: 20
                        }
                    }
                }
            }
        }
    }
    AppButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: 200
        text: qsTr("Close")
        variant: "outline"
        onClicked: root.close()
    }
}
