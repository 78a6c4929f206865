import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The profile form: picture from the avatars or the gallery, name, e-mail,
// mobile number and the UPI id, which is only shown.
Item {
    id: root
    required property ProfilePanel manager
    readonly property ProfileForm form: manager.profile

    Column {
        x: 36
        y: 26
        width: 280
        spacing: 16
        Avatar {
            size: 180
            anchors.horizontalCenter: parent.horizontalCenter
            source: "image://pictures/form/profile?" + root.manager.revision
        }
        AppButton { width: parent.width; text: qsTr("Choose Avatar"); iconName: "account"; variant: "primary"; onClicked: root.manager.page = "avatars" }
        AppButton { width: parent.width; text: qsTr("Gallery"); iconName: "image"; variant: "outline"; onClicked: root.manager.gallery.LoadImage("profile") }
    }

    Grid {
        x: 360
        y: 26
        columns: 2
        columnSpacing: 24
        rowSpacing: 22
        FieldBox { width: 340; label: qsTr("Name"); value: root.form.name; onEdited: text => root.form.name = text }
        FieldBox { width: 340; label: qsTr("E-mail"); hint: qsTr("name@example.com"); value: root.form.email; onEdited: text => root.form.email = text }
        FieldBox { width: 340; label: qsTr("Mobile number"); value: root.form.mobile; onEdited: text => root.form.mobile = text }
        FieldBox { width: 340; label: qsTr("UPI ID"); value: root.form.upi; readOnly: true }
    }

    AppButton {
        x: 360
        y: 282
        width: 340
        text: qsTr("Update Profile")
        variant: "gold"
        onClicked: root.form.updateprofiledetails()
    }
}
