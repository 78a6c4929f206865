import QtQuick
import Cardroom.Ui
import Cardroom.Wallet

// A manual deposit: where to pay, then the payment's UTR and screenshot as a
// claim; the player's deposits one tap away.
PopupPanel {
    id: root
    required property Morvessa_AddCashManager manager
    required property var panels
    title: manager.usdt ? qsTr("USDT deposit") : qsTr("INR deposit")
    shown: true
    onFinished: panels.close()

    Connections {
        target: root.manager
        function onCloseRequested() { root.close() }
    }

    QrFrame {
        x: 36
        y: 30
        width: 300
        height: 300
        source: root.manager.qrSource
        ready: root.manager.qrShown
    }
    Text {
        x: 36
        y: 346
        width: 300
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.manager.usdt ? qsTr("Scan with your wallet app and send USDT") : qsTr("Scan with any UPI app")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textSmall
    }

    Column {
        id: form
        x: 372
        y: 26
        width: parent.width - 372 - 36
        spacing: 16

        Text {
            text: root.manager.title
            textFormat: Text.PlainText
            color: Theme.goldText
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
            Accessible.name: text
        }
        AddressCopy {
            width: parent.width
            label: root.manager.usdt ? qsTr("USDT address") : qsTr("UPI ID")
            address: root.manager.address
            onCopy: root.manager.CopyToClipboard()
        }
        AppTextField {
            width: parent.width
            placeholderText: qsTr("UTR / transaction reference")
            label: qsTr("UTR")
            leftPadding: 86
            text: root.manager.utr
            onTextEdited: root.manager.utr = text
            Text { x: 24; anchors.verticalCenter: parent.verticalCenter; text: qsTr("UTR"); color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody; font.weight: Font.DemiBold }
        }
        ScreenshotBox {
            width: parent.width
            source: root.manager.screenshotSource
            attached: root.manager.screenshotShown
            onPick: root.manager.pickScreenshot()
        }
        Row {
            spacing: 16
            AppButton {
                width: 300
                text: qsTr("Submit")
                Accessible.name: qsTr("Submit deposit")
                variant: "gold"
                iconName: "check"
                onClicked: root.manager.addcashbutton()
            }
            AppButton {
                width: form.width - 316
                text: qsTr("History")
                Accessible.name: qsTr("Deposit history")
                variant: "outline"
                iconName: "history"
                onClicked: root.manager.purchaehistorybutton()
            }
        }
    }

    // The player's deposits over the form.
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 2
        visible: root.manager.historyShown
        color: Theme.surface
        radius: 28
        MouseArea { anchors.fill: parent }
        WalletList {
            x: 30
            y: 20
            width: parent.width - 60
            height: parent.height - 20 - 100
            loader: root.manager.history
            columns: [qsTr("#"), qsTr("UTR"), qsTr("Amount"), qsTr("Date"), qsTr("Status")]
            weights: [0.5, 2, 1.2, 2, 1.3]
            emptyText: qsTr("No deposits yet")
        }
        AppButton {
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: 220
            text: qsTr("Back")
            Accessible.name: qsTr("Back to deposit")
            variant: "outline"
            onClicked: root.manager.closeHistory()
        }
    }

    Spinner {
        parent: root.panel
        x: 330
        y: 18
        running: root.manager.busy
    }
}
