import QtQuick
import Cardroom.Ui
import Cardroom.Wallet

// The request to the agent: the payment's UTR and screenshot for a deposit,
// the coins for a withdrawal, then the confirmation.
Item {
    id: root
    required property AddCash_Torvane manager
    readonly property string step: manager.panel
    z: 10

    Shade {
        radius: 28
        color: "#C0090616"
        onTapped: root.manager.closePanel()
    }
    Rectangle {
        anchors.centerIn: parent
        width: 660
        height: content.implicitHeight + 64
        radius: 24
        color: Theme.surface
        border.color: Theme.goldLight
        border.width: 2
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            x: 32
            y: 32
            width: parent.width - 64
            spacing: 18

            Text {
                text: root.step === "payment" ? root.manager.paymenttitle
                    : root.step === "request" ? qsTr("Deposit request") : qsTr("Withdraw request")
                color: Theme.text
                font.family: Theme.titleFont
                font.pixelSize: Theme.textTitle
                font.weight: Font.Bold
            }
            Text {
                width: parent.width
                visible: root.step !== "payment"
                wrapMode: Text.Wrap
                text: root.step === "request"
                    ? qsTr("Pay %1 coins' price to %2, then give the UTR and a screenshot.").arg(root.manager.finalamount).arg(root.manager.chat.agentname)
                    : qsTr("%1 will send you the price of %2 coins.").arg(root.manager.chat.agentname).arg(root.manager.finalamount)
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
            }
            AppTextField {
                width: parent.width
                visible: root.step === "request"
                label: qsTr("UTR")
                placeholderText: qsTr("UTR / transaction reference")
                leftPadding: 86
                Text { x: 24; anchors.verticalCenter: parent.verticalCenter; text: qsTr("UTR"); color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody; font.weight: Font.DemiBold }
                text: root.manager.utr
                onTextEdited: root.manager.utr = text
            }
            ScreenshotBox {
                width: parent.width
                visible: root.step === "request"
                source: root.manager.screenshotSource
                attached: root.manager.screenshotShown
                onPick: root.manager.pickScreenshot()
            }
            AppTextField {
                width: parent.width
                visible: root.step === "payment"
                label: qsTr("Coins to confirm")
                readOnly: !root.manager.request
                leftPadding: 106
                Text { x: 24; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Coins"); color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody; font.weight: Font.DemiBold }
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
                text: root.manager.paymentamount
                onTextEdited: root.manager.paymentamount = text
            }
            Row {
                spacing: 16
                AppButton {
                    width: 300
                    text: root.step === "payment" ? qsTr("Yes") : qsTr("Continue")
                    Accessible.name: root.step === "payment" ? qsTr("Confirm request") : qsTr("Continue request")
                    variant: "gold"
                    onClicked: root.step === "payment" ? root.manager.purchaseYes() : root.manager.paymentPanel()
                }
                AppButton {
                    width: content.width - 316
                    text: qsTr("Cancel")
                    Accessible.name: qsTr("Cancel request")
                    variant: "outline"
                    onClicked: root.manager.closePanel()
                }
            }
        }
    }
}
