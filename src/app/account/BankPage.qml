import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The bank form, or with crypto set the crypto-token form, which reuses the
// bank name and account holder inputs and the passbook picture as its QR.
Item {
    id: root
    required property ProfilePanel manager
    property bool crypto: false
    readonly property BankForm form: manager.bank

    Grid {
        x: 36
        y: 26
        columns: 2
        columnSpacing: 24
        rowSpacing: 22
        FieldBox {
            width: 340
            label: root.crypto ? qsTr("Crypto address") : qsTr("Bank name")
            value: root.form.bankName
            onEdited: text => root.form.bankName = text
        }
        FieldBox {
            width: 340
            label: root.crypto ? qsTr("Wallet type") : qsTr("Account holder")
            hint: root.crypto ? qsTr("e.g. USDT TRC20") : ""
            value: root.form.holderName
            onEdited: text => root.form.holderName = text
        }
        FieldBox {
            visible: !root.crypto
            width: 340
            label: qsTr("Account number")
            value: root.form.accountNumber
            onEdited: text => root.form.accountNumber = text
        }
        FieldBox {
            visible: !root.crypto
            width: 340
            label: qsTr("IFSC code")
            value: root.form.ifsc
            onEdited: text => root.form.ifsc = text
        }
    }

    PictureBox {
        x: 788
        y: 26
        width: 296
        label: root.crypto ? qsTr("Upload QR") : qsTr("Upload Passbook")
        source: "image://pictures/form/passbook?" + root.manager.revision
        has: root.manager.revision >= 0 && root.manager.hasPicture("passbook")
        onUpload: root.manager.gallery.LoadImage("passbook")
    }

    AppButton {
        x: 36
        y: root.crypto ? 160 : 282
        width: 340
        text: root.crypto ? qsTr("Save Token Details") : qsTr("Save Bank Details")
        variant: "gold"
        onClicked: root.crypto ? root.form.OnUpdate_Token_Details() : root.form.OnUpdate_bank_details()
    }
}
