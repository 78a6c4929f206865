import QtQuick
import Cardroom.Ui
import Cardroom.Wallet

// The withdraw panel: the withdrawal log, or the redeem view with the
// wallets, the redeem options and a custom amount.
PopupPanel {
    id: root
    required property WithDrawalLogs manager
    required property var panels
    title: manager.redeemShown ? qsTr("Withdraw") : qsTr("Withdrawal log")
    shown: true
    onFinished: panels.close()

    Connections {
        target: root.manager
        function onCloseRequested() { root.close() }
    }

    WalletList {
        x: 30
        y: 24
        width: parent.width - 60
        height: parent.height - 48
        visible: !root.manager.redeemShown
        loader: root.manager.log
        columns: [qsTr("ID"), qsTr("Amount"), qsTr("Status"), qsTr("Requested")]
        weights: [1, 1.2, 1.2, 2]
        emptyText: qsTr("No withdrawals yet")
    }

    RedeemView {
        anchors.fill: parent
        visible: root.manager.redeemShown
        manager: root.manager
    }

    // The message of an accepted withdrawal; OK goes on to the log.
    Item {
        anchors.fill: parent
        visible: root.manager.messageShown
        z: 10
        Shade { radius: 28; color: "#C0090616" }
        Rectangle {
            anchors.centerIn: parent
            width: 560
            height: 280
            radius: 24
            color: Theme.surface
            border.color: Theme.goldLight
            border.width: 2
            Column {
                anchors.centerIn: parent
                spacing: 22
                width: parent.width - 64
                TintedIcon { name: "check"; color: Theme.green; width: 56; height: 56; anchors.horizontalCenter: parent.horizontalCenter }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.manager.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.DemiBold
                }
                AppButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220
                    text: qsTr("OK")
                    variant: "gold"
                    onClicked: root.manager.OnOk()
                }
            }
        }
    }

    // Beside the title, leaving the panel usable: a second tap posts again.
    Spinner {
        parent: root.panel
        x: 330
        y: 18
        running: root.manager.sending
    }
}
