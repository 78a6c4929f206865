import QtQuick
import Cardroom.Ui
import Cardroom.Wallet

// One wallet list: column titles over a list that makes only the rows in
// sight, an empty state and a busy ring while its request runs.
Item {
    id: root
    required property ListLoader loader
    property var columns: []
    // Relative column widths; equal when empty.
    property var weights: []
    // The column whose text takes the colour of the row's amount sign.
    property int toneColumn: -1
    property string emptyText: qsTr("Nothing here yet")

    function widthOf(i) {
        let sum = 0
        for (let k = 0; k < columns.length; ++k)
            sum += weights.length > k ? weights[k] : 1
        const w = weights.length > i ? weights[i] : 1
        return (width - 32) * w / Math.max(1, sum)
    }

    Rectangle {
        id: head
        width: parent.width
        height: 48
        radius: 14
        color: Theme.raised
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.columns
                Text {
                    required property int index
                    required property string modelData
                    width: root.widthOf(index)
                    text: modelData
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
        }
    }

    // A refusal that keeps the rows shown still says that there is nothing
    // new, above them.
    Text {
        id: refused
        anchors.top: head.bottom
        width: parent.width
        height: visible ? 48 : 0
        visible: root.loader.empty && view.count > 0 && !root.loader.busy
        text: root.emptyText
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: view
        anchors.top: refused.bottom
        anchors.topMargin: 8
        width: parent.width
        anchors.bottom: parent.bottom
        clip: true
        model: root.loader.rows
        spacing: 6
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        delegate: Rectangle {
            id: row
            required property int index
            required property var cells
            required property int tone
            width: view.width
            height: 64
            radius: 14
            color: index % 2 ? "#221A4A" : "#1F1745"
            border.color: "#33296A"
            Accessible.role: Accessible.ListItem
            Accessible.name: cells.join(" ")
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: row.cells
                    Text {
                        required property int index
                        required property string modelData
                        width: root.widthOf(index)
                        text: modelData
                        textFormat: Text.PlainText
                        color: index !== root.toneColumn ? Theme.text
                             : row.tone > 0 ? "#00FF00" : row.tone < 0 ? "#FF0000" : "#FFEB04"
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textSmall
                        font.weight: index === 0 ? Font.DemiBold : Font.Normal
                        height: 56
                        verticalAlignment: Text.AlignVCenter
                        lineHeight: 0.95
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                }
            }
        }
    }

    Column {
        anchors.centerIn: view
        spacing: 10
        visible: view.count === 0 && !root.loader.busy
        TintedIcon { name: "history"; color: Theme.muted; width: 56; height: 56; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            text: root.emptyText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    Spinner {
        anchors.centerIn: view
        running: root.loader.busy
    }
}
