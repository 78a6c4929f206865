import QtQuick
import Cardroom.Ui
import Cardroom.Wallet

// A crypto deposit: the rupees in dollars, the order, and the address to pay
// as text and as a QR code.
PopupPanel {
    id: root
    required property Crypto manager
    required property var panels
    title: qsTr("Crypto deposit")
    shown: true
    onFinished: panels.close()

    QrFrame {
        id: qr
        x: 36
        y: 30
        width: 330
        height: 330
        source: root.manager.qrSource
        ready: root.manager.qrShown
        waitingText: root.manager.loading ? qsTr("Placing your order…") : qsTr("Place an order to get your pay address")
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            running: root.manager.loading
        }
    }
    Text {
        x: 36
        y: 374
        width: qr.width
        visible: root.manager.qrShown
        horizontalAlignment: Text.AlignHCenter
        text: root.manager.paynowtext
        textFormat: Text.PlainText
        color: Theme.goldText
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textLarge
        font.weight: Font.Bold
        Accessible.name: text
    }

    Column {
        id: form
        x: 402
        y: 30
        width: parent.width - 402 - 36
        spacing: 14

        Text {
            text: qsTr("Amount")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }
        Row {
            spacing: 16
            AppTextField {
                width: (form.width - 16) / 2
                label: qsTr("Rupees")
                placeholderText: qsTr("Rupees")
                leftPadding: 48
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
                text: root.manager.amounttext
                onTextEdited: root.manager.amounttext = text
                Text { x: 20; anchors.verticalCenter: parent.verticalCenter; text: "₹"; color: Theme.text; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody }
            }
            AppTextField {
                width: (form.width - 16) / 2
                label: qsTr("Dollars")
                placeholderText: qsTr("Dollars")
                leftPadding: 48
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: root.manager.dollarConversion
                onTextEdited: root.manager.dollarConversion = text
                Text { x: 20; anchors.verticalCenter: parent.verticalCenter; text: "$"; color: Theme.text; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody }
            }
        }
        AppButton {
            width: form.width
            text: qsTr("Pay with crypto")
            variant: "gold"
            iconName: "bitcoin"
            enabled: root.manager.dollarConversion !== ""
            onClicked: root.manager.OnRedeem()
        }
        Item { width: 1; height: 10 }
        AddressCopy {
            width: form.width
            visible: root.manager.addresstext !== ""
            label: qsTr("Pay address")
            address: root.manager.addresstext
            onCopy: root.manager.copytext()
        }
        Text {
            width: form.width
            wrapMode: Text.Wrap
            text: qsTr("Send exactly the amount shown to this address. Your balance grows once the payment arrives.")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
        }
    }
}
