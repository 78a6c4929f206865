import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The KYC form and its review state; a pending or approved record locks it.
Item {
    id: root
    required property ProfilePanel manager
    readonly property KycForm form: manager.kyc

    Column {
        x: 36
        y: 26
        width: 380
        spacing: 22
        FieldBox {
            width: parent.width
            label: qsTr("PAN number")
            value: root.form.panNumber
            readOnly: root.form.locked
            onEdited: text => root.form.panNumber = text
        }
        FieldBox {
            width: parent.width
            label: qsTr("Aadhaar number")
            value: root.form.aadharNumber
            readOnly: root.form.locked
            onEdited: text => root.form.aadharNumber = text
        }
    }

    PictureBox {
        x: 456
        y: 26
        width: 300
        label: qsTr("Upload PAN")
        source: "image://pictures/form/pan?" + root.manager.revision
        has: root.manager.revision >= 0 && root.manager.hasPicture("pan")
        canUpload: !root.form.locked
        onUpload: root.manager.gallery.LoadImage("pan")
    }
    PictureBox {
        x: 784
        y: 26
        width: 300
        label: qsTr("Upload Aadhaar")
        source: "image://pictures/form/adhar?" + root.manager.revision
        has: root.manager.revision >= 0 && root.manager.hasPicture("adhar")
        canUpload: !root.form.locked
        onUpload: root.manager.gallery.LoadImage("adhar")
    }

    Column {
        x: 456
        y: 290
        width: 628
        spacing: 6
        visible: root.form.status !== ""
        Text {
            text: qsTr("Status")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }
        KycStatus { width: parent.width; status: root.form.status; kind: root.form.statusKind; wrapMode: Text.Wrap; maximumLineCount: 3 }
    }

    AppButton {
        visible: !root.form.locked
        x: 36
        y: 282
        width: 380
        text: qsTr("Submit KYC")
        variant: "gold"
        onClicked: root.form.OnUpdate_kyc()
    }
}
