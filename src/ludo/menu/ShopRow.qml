import QtQuick
import Cardroom.Ui

// One pack of the shop, phrases or emoji alike: its name, a preview of what
// it holds, its price and the buy button, "Owned" once bought.
Rectangle {
    id: root
    property var row: ({})
    property bool emoji: false
    signal buy()
    height: previews.y + previews.height + 96
    radius: 22
    color: Theme.surface
    border.color: row.owned ? "#4BE3A1" : Theme.line
    border.width: 2

    Text {
        x: 20
        y: 16
        text: root.row.name
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: 28
        font.weight: Font.Bold
    }
    Flow {
        id: previews
        x: 20
        y: 62
        width: parent.width - 40
        spacing: 8
        Repeater {
            model: root.row.previews
            delegate: root.emoji ? emojiPreview : bubblePreview
        }
    }
    Component {
        id: emojiPreview
        Icon {
            required property int modelData
            width: 46
            height: 46
            name: "emoji" + modelData
        }
    }
    Component {
        id: bubblePreview
        Rectangle {
            required property string modelData
            width: bubble.implicitWidth + 24
            height: 40
            radius: 20
            color: "#FFFFFF"
            Text {
                id: bubble
                anchors.centerIn: parent
                text: parent.modelData
                color: Theme.ink
                font.family: Theme.bodyFont
                font.pixelSize: 17
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        spacing: 16
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Icon { name: "coin"; width: 32; height: 32 }
            Text {
                text: Money.short_(String(root.row.price))
                color: Theme.goldText
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
            }
        }
        AppButton {
            implicitWidth: 170
            variant: root.row.owned ? "green" : "gold"
            enabled: !root.row.owned
            text: root.row.owned ? "Owned" : qsTr("Buy")
            Accessible.name: root.row.owned ? qsTr("%1 owned").arg(root.row.name) : qsTr("Buy %1").arg(root.row.name)
            onClicked: root.buy()
        }
    }
}
