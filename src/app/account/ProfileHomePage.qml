import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The panel's first page: the player, the four balances, the forms' doors.
Item {
    id: root
    required property ProfilePanel manager

    ProfileHeader {
        x: 36
        y: 26
        width: 560
        header: root.manager.header
    }

    Grid {
        x: 36
        y: 176
        columns: 2
        spacing: 18
        BalanceCard { width: 271; height: 150; main: true; label: qsTr("Total Balance"); amount: root.manager.total }
        BalanceCard { width: 271; height: 150; label: qsTr("Deposit"); amount: root.manager.unutilized }
        BalanceCard { width: 271; height: 150; label: qsTr("Winnings"); amount: root.manager.winning }
        BalanceCard { width: 271; height: 150; label: qsTr("Bonus"); amount: root.manager.bonus }
    }

    Rectangle { x: 630; y: 26; width: 1; height: 470; color: Theme.line }

    Column {
        x: 660
        y: 26
        width: parent.width - x - 36
        spacing: 14
        ActionRow { width: parent.width; label: qsTr("Edit Profile"); iconName: "edit"; onClicked: root.manager.page = "edit" }
        ActionRow { width: parent.width; label: qsTr("Bank Details"); iconName: "bankicon"; onClicked: root.manager.page = "bank" }
        ActionRow { width: parent.width; label: qsTr("Crypto Token"); iconName: "bitcoin"; onClicked: root.manager.page = "crypto" }
        ActionRow {
            width: parent.width
            label: qsTr("KYC")
            iconName: "kycicon"
            onClicked: root.manager.page = "kyc"
            KycStatus {
                anchors.right: parent.right
                anchors.rightMargin: 56
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 200)
                status: root.manager.kyc.status
                kind: root.manager.kyc.statusKind
                brief: true
            }
        }
        ActionRow { width: parent.width; label: qsTr("Change Password"); iconName: "lockicon"; onClicked: root.manager.page = "password" }
    }
}
