import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The player's ludo entries and prizes, newest last as the operator lists them.
LudoWindow {
    id: root
    required property InitMenuScript menu
    shown: menu.statementShown
    title: qsTr("Statement")
    onClosed: menu.closestatement()

    Row {
        id: heads
        x: 30
        y: 16
        Repeater {
            model: [qsTr("No."), qsTr("Table"), qsTr("Amount"), qsTr("Wallet")]
            Text {
                required property string modelData
                width: 150
                text: modelData
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                font.weight: Font.Bold
            }
        }
    }
    ListView {
        id: list
        x: 20
        y: 56
        width: parent.width - 40
        height: parent.height - y - 20
        clip: true
        spacing: 8
        model: root.menu.statement
        delegate: Rectangle {
            id: line
            required property var modelData
            width: list.width
            height: 64
            radius: 14
            color: Theme.raised
            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: [line.modelData.id, line.modelData.source, line.modelData.amount, line.modelData.wallet]
                    Text {
                        required property string modelData
                        required property int index
                        width: 150
                        elide: Text.ElideRight
                        text: modelData
                        color: index === 2 ? (modelData.startsWith("-") ? "#FF7A8C" : "#4BE3A1") : Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textBody
                        font.weight: index === 2 ? Font.Bold : Font.Normal
                    }
                }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: list.count === 0
            text: qsTr("No games yet")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
        }
    }
}
