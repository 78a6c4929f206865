import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Wallet

// How to pay the chosen amount: the automatic gateway, a UPI app for a
// plan, or one of the deposit screens.
Item {
    id: root
    required property AddChips manager
    visible: manager.dialogShown
    z: 10

    Shade {
        radius: 28
        color: "#C0090616"
        onTapped: root.manager.closeDialog()
    }

    Rectangle {
        anchors.centerIn: parent
        width: 640
        height: 390
        radius: 24
        color: Theme.surface
        border.color: Theme.goldLight
        border.width: 2
        MouseArea { anchors.fill: parent }

        Text {
            x: 32
            y: 26
            text: qsTr("Pay ₹ %1").arg(root.manager.amount)
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
            Accessible.name: text
        }
        Text {
            x: 32
            y: 76
            text: qsTr("Choose how to pay")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }

        Grid {
            x: 32
            y: 124
            columns: 2
            rowSpacing: 16
            columnSpacing: 16
            AppButton {
                width: 280
                text: qsTr("Automatic")
                variant: "gold"
                iconName: "cardline"
                onClicked: root.manager.automatic()
            }
            AppButton {
                width: 280
                text: qsTr("UPI")
                iconName: "cellphone"
                enabled: root.manager.planChosen
                onClicked: root.manager.upi()
            }
            AppButton {
                width: 280
                text: qsTr("INR")
                iconName: "bankicon"
                onClicked: root.manager.openDeposit("INR_Manual")
            }
            AppButton {
                width: 280
                text: qsTr("USDT")
                iconName: "coins"
                onClicked: root.manager.openDeposit("USDT_Manual")
            }
            AppButton {
                width: 280
                text: qsTr("Crypto")
                iconName: "bitcoin"
                onClicked: root.manager.openDeposit("USDT_Auto")
            }
            AppButton {
                width: 280
                text: qsTr("Close")
                Accessible.name: qsTr("Close payment methods")
                variant: "outline"
                onClicked: root.manager.closeDialog()
            }
        }
    }
}
