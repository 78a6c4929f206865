import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Account

// "Login_Register": sign in, sign up with a one-time code, or reset the password.
Item {
    id: root
    required property HomePageAPIManager manager

    Backdrop { anchors.fill: parent }

    // The welcome side: the product and a fan of cards.
    Item {
        x: 40
        y: 0
        width: 560
        height: parent.height
        Text {
            x: 40
            y: 90
            text: Shell.productName
            font.family: Theme.titleFont
            font.pixelSize: 76
            font.weight: Font.Black
            color: Theme.goldLight
        }
        Text {
            x: 44
            y: 180
            width: 470
            wrapMode: Text.WordWrap
            text: qsTr("Rummy, teen patti, poker, ludo and thirteen quick betting rounds. One wallet for all of them.")
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            lineHeight: 1.2
            color: Theme.muted
        }
        Repeater {
            model: ["spade", "heart", "club", "diamond"]
            Rectangle {
                required property string modelData
                required property int index
                width: 150
                height: 210
                radius: 16
                x: 70 + index * 95
                y: 340 + Math.abs(index - 1.5) * 14
                rotation: (index - 1.5) * 11
                color: "#FBF8FF"
                border.color: "#D9D0F5"
                border.width: 2
                Icon { name: parent.modelData; width: 86; height: 86; anchors.centerIn: parent }
            }
        }
        Icon { name: "crown"; x: 300; y: 262; width: 110; height: 110 }
    }

    Rectangle {
        id: card
        x: 660
        y: 60
        width: 560
        height: 600
        radius: 30
        color: "#E61B1340"
        border.color: "#5B48B0"
        border.width: 2

        // Login and sign-up tabs.
        Row {
            visible: root.manager.panel === "login" || root.manager.panel === "signup"
            x: 40
            y: 30
            spacing: 12
            Repeater {
                model: [{ key: "login", label: qsTr("Login") }, { key: "signup", label: qsTr("Sign Up") }]
                AppTab {
                    required property var modelData
                    width: 230
                    height: Theme.hit
                    chosen: root.manager.panel === modelData.key
                    Accessible.name: modelData.label
                    onClicked: { Shell.click(); root.manager.panel = modelData.key }
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: parent.chosen ? "#3B2C7A" : "transparent"
                        border.width: 2
                        border.color: parent.chosen ? Theme.goldLight : Theme.line
                    }
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData.label
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textBody
                        font.weight: Font.Bold
                    }
                }
            }
        }

        Loader {
            anchors.fill: parent
            anchors.topMargin: 120
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            sourceComponent: root.manager.panel === "signup" ? signUp
                           : root.manager.panel === "otp" ? otpForm
                           : root.manager.panel === "forgot" ? forgot : login
        }
    }

    Component {
        id: login
        Column {
            spacing: 18
            AppTextField {
                width: parent.width
                placeholderText: qsTr("Mobile number")
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.manager.loginMobile
                onTextEdited: root.manager.loginMobile = text
                nextField: loginPassword
            }
            AppTextField {
                id: loginPassword
                width: parent.width
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
                text: root.manager.loginPassword
                onTextEdited: root.manager.loginPassword = text
                onAccepted: root.manager.OnClickLogIn()
            }
            Consent {
                checked: root.manager.loginAgreed
                onToggled: root.manager.loginAgreed = checked
            }
            AppButton {
                width: parent.width
                variant: "gold"
                text: qsTr("Login")
                onClicked: root.manager.OnClickLogIn()
            }
            LinkText {
                label: qsTr("Forgot password?")
                onActivated: root.manager.panel = "forgot"
            }
        }
    }

    Component {
        id: signUp
        Column {
            spacing: 12
            AppTextField {
                width: parent.width
                placeholderText: qsTr("Your name")
                text: root.manager.signName
                onTextEdited: root.manager.signName = text
                nextField: signMobile
            }
            AppTextField {
                id: signMobile
                width: parent.width
                placeholderText: qsTr("Mobile number")
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.manager.signMobile
                onTextEdited: root.manager.signMobile = text
                nextField: signPassword
            }
            AppTextField {
                id: signPassword
                width: parent.width
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
                text: root.manager.signPassword
                onTextEdited: root.manager.signPassword = text
                nextField: signReferral
            }
            AppTextField {
                id: signReferral
                width: parent.width
                placeholderText: qsTr("Referral code (optional)")
                text: root.manager.signReferral
                onTextEdited: root.manager.signReferral = text
            }
            Consent {
                checked: root.manager.signAgreed
                onToggled: root.manager.signAgreed = checked
            }
            AppButton {
                width: parent.width
                variant: "gold"
                text: qsTr("Send Code")
                onClicked: root.manager.OnClickSignUp()
            }
        }
    }

    Component {
        id: otpForm
        Column {
            spacing: 22
            Text {
                text: qsTr("Enter the code")
                font.family: Theme.titleFont
                font.pixelSize: Theme.textTitle
                font.weight: Font.Bold
                color: Theme.text
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("We sent a four-character code to %1.").arg(root.manager.signMobile)
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                color: Theme.muted
            }
            AppTextField {
                width: parent.width
                placeholderText: qsTr("One-time code")
                font.letterSpacing: 8
                maximumLength: 8
                text: root.manager.otp
                onTextEdited: root.manager.otp = text
                onAccepted: root.manager.OnClickOtp()
            }
            AppButton {
                width: parent.width
                variant: "gold"
                text: qsTr("Verify and Sign Up")
                onClicked: root.manager.OnClickOtp()
            }
            LinkText {
                label: qsTr("Back")
                onActivated: { root.manager.ClearOTPDetails(); root.manager.panel = "signup" }
            }
        }
    }

    Component {
        id: forgot
        Column {
            spacing: 22
            Text {
                text: qsTr("Reset password")
                font.family: Theme.titleFont
                font.pixelSize: Theme.textTitle
                font.weight: Font.Bold
                color: Theme.text
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Enter your mobile number and we will send you a new password.")
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                color: Theme.muted
            }
            AppTextField {
                width: parent.width
                placeholderText: qsTr("Mobile number")
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.manager.forgotMobile
                onTextEdited: root.manager.forgotMobile = text
            }
            AppButton {
                width: parent.width
                variant: "gold"
                text: qsTr("Reset Password")
                onClicked: root.manager.forgotpassword()
            }
            LinkText {
                label: qsTr("Back to login")
                onActivated: { root.manager.ClearOTPDetails(); root.manager.panel = "login" }
            }
        }
    }

    component LinkText: AbstractButton {
        id: link
        property alias label: caption.text
        signal activated()
        width: caption.implicitWidth + 20
        height: 52
        Accessible.name: label
        onClicked: { Shell.click(); activated() }
        Text {
            id: caption
            anchors.centerIn: parent
            color: link.down ? Theme.goldLight : Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.underline: true
        }
    }

    component Consent: Row {
        id: consent
        property bool checked: true
        signal toggled()
        spacing: 6
        AbstractButton {
            id: box
            width: Theme.hit
            height: 56
            // A checkable button, so that a screen reader hears a box and
            // whether it is ticked.
            checkable: true
            checked: consent.checked
            Accessible.name: qsTr("I agree to the terms and conditions")
            Accessible.role: Accessible.CheckBox
            onToggled: {
                Shell.click()
                consent.checked = checked
                box.checked = Qt.binding(() => consent.checked)
                consent.toggled()
            }
            Rectangle {
                anchors.centerIn: parent
                width: 34
                height: 34
                radius: 9
                color: consent.checked ? Theme.gold : "transparent"
                border.color: consent.checked ? Theme.goldLight : Theme.line
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "✓"
                    visible: consent.checked
                    color: Theme.ink
                    font.pixelSize: 24
                    font.weight: Font.Black
                }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("I agree to the")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
        }
        LinkText {
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Terms")
            onActivated: root.manager.OpenTurmCondition()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("and")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
        }
        LinkText {
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Privacy Policy")
            onActivated: root.manager.OnClickPrivacyAndPolicy()
        }
    }

    BusyOverlay { busy: root.manager.loading }
}
