import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Wallet

// The add cash panel: plans, a custom amount, the payment status and the
// purchases, with the payment-method dialog over them.
PopupPanel {
    id: root
    required property AddChips manager
    required property var panels
    property string page: "plans"
    title: qsTr("Add Cash")
    shown: true
    onFinished: panels.close()

    BalancePill {
        parent: root.panel
        anchors.right: parent.right
        anchors.rightMargin: 100
        y: 22
        amount: root.manager.balance
    }

    SideMenu {
        x: 24
        y: 24
        current: root.page
        entries: [
            { name: "plans", label: qsTr("Plans") },
            { name: "status", label: qsTr("Payment status") },
            { name: "purchases", label: qsTr("Purchases") }
        ]
        onPicked: (name) => {
            root.page = name
            if (name === "purchases")
                root.manager.PurchaseHistroy()
        }
    }

    Item {
        id: content
        x: 250
        y: 24
        width: parent.width - 250 - 30
        height: parent.height - 48

        PlanGrid {
            anchors.fill: parent
            visible: root.page === "plans"
            manager: root.manager
        }

        Column {
            visible: root.page === "status"
            spacing: 24
            Text {
                width: content.width
                text: qsTr("Paid outside the app? Ask how your last payment stands.")
                wrapMode: Text.Wrap
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
            }
            AppButton {
                text: qsTr("Check status")
                variant: "gold"
                iconName: "refresh"
                onClicked: root.manager.checkstatus()
            }
            Rectangle {
                visible: root.manager.statusText !== ""
                width: content.width
                height: statusLine.implicitHeight + 40
                radius: 18
                color: Theme.raised
                border.color: Theme.line
                Text {
                    id: statusLine
                    x: 20
                    width: parent.width - 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.manager.statusText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                    Accessible.name: text
                }
            }
        }

        WalletList {
            anchors.fill: parent
            visible: root.page === "purchases"
            loader: root.manager.purchases
            columns: [qsTr("Order"), qsTr("Amount"), qsTr("Date")]
            emptyText: qsTr("No purchases yet")
        }
    }

    MethodDialog {
        parent: root.panel
        anchors.fill: parent
        manager: root.manager
    }

    // Beside the title, leaving the panel usable: a second tap posts again.
    Spinner {
        parent: root.panel
        x: 330
        y: 18
        running: root.manager.busy
    }
}
