import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Lobby

// Recommend the app: the player's referral code and text, and the four ways
// to send them.
PopupPanel {
    id: root
    required property ShareApp manager
    required property var panels
    title: qsTr("Refer & Earn")
    shown: true
    onFinished: panels.close()

    Row {
        x: 40
        y: 28
        spacing: 28
        Icon { name: "party"; width: 120; height: 120 }
        Column {
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: qsTr("Your referral code")
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
            }
            Rectangle {
                width: Math.max(260, code.implicitWidth + 48)
                height: 64
                radius: 18
                color: "#120C2C"
                border.color: Theme.goldLight
                border.width: 2
                Text {
                    id: code
                    anchors.centerIn: parent
                    text: root.manager.referralCode !== "" ? root.manager.referralCode : "-"
                    textFormat: Text.PlainText
                    color: Theme.goldText
                    font.family: Theme.titleFont
                    font.pixelSize: 34
                    font.weight: Font.Bold
                    Accessible.name: qsTr("Referral code %1").arg(text)
                }
            }
        }
    }

    Rectangle {
        x: 40
        y: 176
        width: parent.width - 80
        height: 128
        radius: 18
        color: Theme.raised
        Text {
            anchors.fill: parent
            anchors.margins: 20
            text: root.manager.referralText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 4
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textSmall
            lineHeight: 1.1
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        spacing: 18
        AppButton { width: 220; text: qsTr("WhatsApp"); iconName: "whatsapp"; variant: "green"; onClicked: root.manager.ShareLinkViaWhatsApp() }
        AppButton { width: 220; text: qsTr("Telegram"); iconName: "send"; variant: "primary"; onClicked: root.manager.ShareLinkViaTelegram() }
        AppButton { width: 220; text: qsTr("Facebook"); iconName: "facebook"; variant: "primary"; onClicked: root.manager.ShareLinkViaFacebook() }
        AppButton { width: 220; text: qsTr("Email"); iconName: "email"; variant: "outline"; onClicked: root.manager.ShareLinkViaEmail() }
    }
}
