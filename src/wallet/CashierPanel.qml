import QtQuick
import Cardroom.Ui
import Cardroom.Wallet

// The agent cashier: an amount, the agents who serve it, a chat with the one
// chosen and the request that the agent settles.
PopupPanel {
    id: root
    required property AddCash_Torvane manager
    required property var panels
    property bool purchasesShown: false
    title: manager.request ? qsTr("Buy coins") : qsTr("Sell coins")
    shown: true
    onFinished: panels.close()

    Text {
        x: 36
        anchors.verticalCenter: purchases.verticalCenter
        text: root.manager.cointext
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
        font.weight: Font.DemiBold
    }
    AppButton {
        id: purchases
        anchors.right: parent.right
        anchors.rightMargin: 36
        y: 8 // clear of the line under the title
        width: 220
        text: qsTr("Purchases")
        variant: "outline"
        iconName: "history"
        onClicked: { root.purchasesShown = true; root.manager.PurchaseHistroy() }
    }

    Row {
        id: amounts
        x: 36
        y: 90
        spacing: 12
        Repeater {
            model: ["100", "500", "1000", "5000"]
            AppButton {
                required property string modelData
                width: 118
                text: modelData
                Accessible.name: qsTr("Amount %1").arg(modelData)
                variant: root.manager.amount === modelData ? "gold" : "primary"
                onClicked: { root.manager.amount = modelData; root.manager.GetAgentListingbutton(modelData) }
            }
        }
        AppTextField {
            width: 240
            label: qsTr("Coins")
            placeholderText: qsTr("Other amount")
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
            text: root.manager.amount
            onTextEdited: root.manager.amount = text
            onAccepted: root.manager.GetAgentListing()
        }
        AppButton {
            width: 160
            text: qsTr("Search")
            Accessible.name: qsTr("Find agents")
            variant: "gold"
            iconName: "agent"
            onClicked: root.manager.GetAgentListing()
        }
    }

    Text {
        x: 36
        y: 178
        text: root.manager.rate_text
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
    }
    ListView {
        id: agents
        x: 36
        y: 208
        width: parent.width - 72
        height: 260
        orientation: ListView.Horizontal
        spacing: 18
        clip: true
        model: root.manager.agentlist
        populate: Transition {
            NumberAnimation { property: "scale"; from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack }
        }
        delegate: AgentTile {
            required property int index
            required property var modelData
            name: modelData.name
            line: modelData.line
            onChat: root.manager.openAgent(index)
        }
    }
    Column {
        anchors.centerIn: agents
        visible: root.manager.message
        spacing: 12
        TintedIcon { name: "agent"; width: 64; height: 64; color: Theme.muted; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            text: qsTr("Pick an amount to see the agents who serve it")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
    }

    CashierChat {
        anchors.fill: parent
        visible: root.manager.chat.shown
        manager: root.manager
    }
    CashierRequest {
        anchors.fill: parent
        visible: root.manager.panel !== ""
        manager: root.manager
    }

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 2
        visible: root.purchasesShown
        color: Theme.surface
        radius: 28
        MouseArea { anchors.fill: parent }
        WalletList {
            x: 30
            y: 20
            width: parent.width - 60
            height: parent.height - 120
            loader: root.manager.purchases
            columns: [qsTr("Order"), qsTr("Amount"), qsTr("Status"), qsTr("Date")]
            emptyText: qsTr("No purchases yet")
        }
        AppButton {
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: 220
            text: qsTr("Back")
            Accessible.name: qsTr("Back to agents")
            variant: "outline"
            onClicked: root.purchasesShown = false
        }
    }

    Spinner {
        parent: root.panel
        x: 330
        y: 18
        running: root.manager.busy
    }
}
