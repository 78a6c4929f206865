import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The public teen patti tables, one row per boot value, each with its join.
Item {
    id: tables
    required property var manager

    readonly property var columns: [{ title: qsTr("Boot Value"), money: true }, { title: qsTr("Minimum"), money: true },
        { title: qsTr("Pot Limit"), money: true }, { title: qsTr("Online") }]

    TableRow {
        x: 20
        y: 12
        width: parent.width - 40
        header: true
        cells: tables.columns.map(c => c.title)
        columns: tables.columns
    }
    ListView {
        id: list
        x: 20
        y: 60
        width: parent.width - 40
        height: parent.height - y - 14
        clip: true
        spacing: 10
        model: tables.manager.rows
        delegate: TableRow {
            required property var modelData
            required property int index
            width: list.width
            cells: modelData
            columns: tables.columns
            onJoined: tables.manager.rummyscene(index)
            joinName: qsTr("Join table %1").arg(index + 1)
        }
    }
    Text {
        visible: tables.manager.rows.length === 0
        anchors.centerIn: parent
        text: tables.manager.busy ? qsTr("Finding tables…") : qsTr("No tables right now")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textLarge
    }
}
