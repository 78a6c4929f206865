import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Wallet

// The plans as tiles, cheapest first, and the custom amount with its gold
// Pay button.
Item {
    id: root
    required property AddChips manager

    Flickable {
        id: tiles
        width: parent.width
        height: parent.height - amountRow.height - 44
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            columns: 4
            spacing: 16
            Repeater {
                model: root.manager.plans
                AbstractButton {
                    id: tile
                    required property int index
                    required property var modelData
                    width: (tiles.width - 48) / 4
                    height: 150
                    Accessible.name: qsTr("Plan %1").arg(modelData.coin)
                    onClicked: { Shell.click(); root.manager.PlaceOrder(modelData.id, modelData.price) }
                    scale: down ? 0.97 : 1
                    background: Rectangle {
                        radius: 20
                        color: tile.down ? "#3B2C7A" : Theme.raised
                        border.width: 2
                        border.color: tile.hovered ? Theme.goldLight : Theme.line
                    }
                    contentItem: Column {
                        spacing: 6
                        topPadding: 14
                        Icon {
                            name: tile.index < 3 ? "coin" : tile.index < 6 ? "moneybag" : "gem"
                            width: 58
                            height: 58
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                        Text {
                            text: tile.modelData.coin
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.family: Theme.bodyFont
                            font.pixelSize: Theme.textLarge
                            font.weight: Font.Bold
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                        Text {
                            text: qsTr("Pay ₹ %1").arg(tile.modelData.price)
                            textFormat: Text.PlainText
                            color: Theme.muted
                            font.family: Theme.bodyFont
                            font.pixelSize: Theme.textSmall
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                    }
                }
            }
        }
    }

    Text {
        anchors.centerIn: tiles
        visible: root.manager.plans.length === 0
        text: qsTr("No plans to show right now")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
    }

    Text {
        anchors.bottom: amountRow.top
        anchors.bottomMargin: 8
        text: qsTr("Amount")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
    }

    Row {
        id: amountRow
        anchors.bottom: parent.bottom
        spacing: 20
        AppTextField {
            id: custom
            width: root.width - pay.width - 20
            placeholderText: qsTr("Custom amount")
            label: qsTr("Custom amount")
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
            leftPadding: 48
            Text {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                text: "₹"
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
            }
        }
        AppButton {
            id: pay
            width: 220
            text: qsTr("Pay")
            variant: "gold"
            onClicked: root.manager.custompayment(custom.text)
        }
    }
}
