import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The password change form.
Item {
    id: root
    required property ProfilePanel manager
    readonly property PasswordForm form: manager.password

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 460
        spacing: 24
        FieldBox {
            width: parent.width
            label: qsTr("Old password")
            secret: true
            value: root.form.oldPassword
            onEdited: text => root.form.oldPassword = text
        }
        FieldBox {
            width: parent.width
            label: qsTr("New password")
            secret: true
            value: root.form.newPassword
            onEdited: text => root.form.newPassword = text
        }
        AppButton {
            width: parent.width
            text: qsTr("Change Password")
            variant: "gold"
            onClicked: root.form.OnUpdate_Password()
        }
    }
}
