import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Wallet

// The player's wallets, the redeem options as tiles and the custom amount.
Item {
    id: root
    required property WithDrawalLogs manager

    Row {
        id: wallets
        x: 30
        y: 20
        spacing: 14
        Repeater {
            model: [
                { label: qsTr("Total"), value: root.manager.total },
                { label: qsTr("Deposit"), value: root.manager.unutilized },
                { label: qsTr("Winnings"), value: root.manager.winning },
                { label: qsTr("Bonus"), value: root.manager.bonus }
            ]
            Rectangle {
                required property var modelData
                width: (root.width - 60 - 42) / 4
                height: 76
                radius: 18
                color: Theme.raised
                border.color: Theme.line
                Accessible.name: modelData.label + " " + modelData.value
                Column {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    Text { text: modelData.label; color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textSmall }
                    Text {
                        text: modelData.value !== "" ? "₹ " + modelData.value : "–"
                        textFormat: Text.PlainText
                        color: Theme.goldText
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textLarge
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    ListView {
        id: options
        x: 30
        anchors.top: wallets.bottom
        anchors.topMargin: 18
        width: root.width - 60
        height: 212
        orientation: ListView.Horizontal
        spacing: 14
        clip: true
        model: root.manager.options
        boundsBehavior: Flickable.StopAtBounds
        delegate: RedeemTile {
            onChosen: (index) => root.manager.RedeemClick(index)
        }
    }
    Text {
        anchors.centerIn: options
        // Only a refused list says so: an accepted one with no options shows none.
        visible: root.manager.nodata && options.count === 0 && !root.manager.optionsBusy
        text: qsTr("No redeem options right now")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
    }
    Spinner { anchors.centerIn: options; running: root.manager.optionsBusy }

    Row {
        x: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 16
        AppTextField {
            id: custom
            width: root.width - 60 - withdraw.width - log.width - 32
            placeholderText: qsTr("Custom amount")
            label: qsTr("Custom amount")
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
        }
        AppButton {
            id: withdraw
            width: 200
            text: qsTr("Withdraw")
            Accessible.name: qsTr("Withdraw custom amount")
            variant: "gold"
            onClicked: root.manager.customredeem(custom.text)
        }
        AppButton {
            id: log
            width: Math.max(200, implicitWidth)
            text: qsTr("Withdrawal log")
            variant: "outline"
            iconName: "history"
            onClicked: root.manager.OnWithdrawalLog()
        }
    }
    Connections {
        target: root.manager
        function onCustomAccepted() { custom.clear() }
    }
}
