import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The home's profile panel and its account forms, one page at a time.
PopupPanel {
    id: root
    required property ProfilePanel manager
    required property var panels
    readonly property var titles: ({
        profile: qsTr("Profile"), edit: qsTr("Edit Profile"), avatars: qsTr("Choose Avatar"),
        bank: qsTr("Bank Details"), crypto: qsTr("Crypto Token"), kyc: qsTr("KYC"), password: qsTr("Change Password")
    })
    title: titles[manager.page] || ""
    panelWidth: 1120
    panelHeight: 660
    shown: true
    onFinished: panels.close()

    IconButton {
        parent: root.panel
        visible: root.manager.page !== "profile"
        label: qsTr("Back")
        iconName: "back"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 14
        anchors.rightMargin: 100
        onClicked: root.manager.page = root.manager.page === "avatars" ? "edit" : "profile"
    }

    Loader {
        anchors.fill: parent
        sourceComponent: ({ profile: home, edit: edit, avatars: avatars, bank: bank, crypto: crypto, kyc: kyc,
                            password: password })[root.manager.page] || home
    }
    Component { id: home; ProfileHomePage { manager: root.manager } }
    Component { id: edit; ProfileEditPage { manager: root.manager } }
    Component { id: avatars; AvatarPage { manager: root.manager } }
    Component { id: bank; BankPage { manager: root.manager } }
    Component { id: crypto; BankPage { manager: root.manager; crypto: true } }
    Component { id: kyc; KycPage { manager: root.manager } }
    Component { id: password; PasswordPage { manager: root.manager } }

    BusyOverlay {
        parent: root.panel
        radius: 28
        busy: root.manager.runner.busy
    }
}
