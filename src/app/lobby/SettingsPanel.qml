import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Lobby

// The settings panel: account line, audio, the operator's pages, logout.
PopupPanel {
    id: root
    required property SettingDetials manager
    required property var panels
    title: manager.page === "settings" ? qsTr("Settings") : pageTitle(manager.page)
    shown: true
    onFinished: panels.close()

    function pageTitle(page) {
        return { contactus: qsTr("Contact Us"), terms: qsTr("Terms & Conditions"), privacy: qsTr("Privacy Policy"),
                 about: qsTr("About Us"), refund: qsTr("Refund Policy") }[page] || ""
    }

    Item {
        anchors.fill: parent
        visible: root.manager.page === "settings"

        Row {
            x: 40
            y: 30
            spacing: 20
            Avatar { size: 96; source: "image://pictures/profile" }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text { text: root.manager.Name; textFormat: Text.PlainText; color: Theme.text; font.family: Theme.bodyFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
                Text { text: qsTr("ID: %1").arg(root.manager.Id); color: Theme.muted; font.family: Theme.bodyFont; font.pixelSize: Theme.textBody }
            }
        }

        Rectangle {
            x: 560
            y: 34
            width: 420
            height: 88
            radius: 20
            color: Theme.raised
            Text {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Game audio")
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                font.weight: Font.DemiBold
            }
            Switch {
                id: audio
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                checked: root.manager.toggle
                onToggled: { Shell.click(); root.manager.OnSoundStore(checked) }
                Accessible.name: qsTr("Game audio")
                indicator: Rectangle {
                    implicitWidth: 84
                    implicitHeight: 44
                    radius: 22
                    color: audio.checked ? Theme.green : "#120C2C"
                    border.color: Theme.line
                    border.width: 2
                    Rectangle {
                        width: 36
                        height: 36
                        radius: 18
                        y: 4
                        x: audio.checked ? parent.width - width - 4 : 4
                        color: "white"
                        Behavior on x { NumberAnimation { duration: 140 } }
                    }
                }
            }
        }

        Grid {
            x: 40
            y: 170
            columns: 3
            rowSpacing: 18
            columnSpacing: 18
            Repeater {
                model: [
                    { label: qsTr("Contact Us"), page: "contactus" },
                    { label: qsTr("Terms & Conditions"), page: "terms" },
                    { label: qsTr("Privacy Policy"), page: "privacy" },
                    { label: qsTr("About Us"), page: "about" },
                    { label: qsTr("Refund Policy"), page: "refund" },
                    { label: qsTr("Support"), page: "" }
                ]
                AppButton {
                    required property var modelData
                    width: 300
                    text: modelData.label
                    variant: "primary"
                    onClicked: modelData.page === "" ? root.manager.OpenSupport() : root.manager.changesettingpanel(modelData.page)
                }
            }
        }

        AppButton {
            x: 40
            y: 370
            width: 300
            text: qsTr("Logout")
            variant: "danger"
            iconName: "logout"
            onClicked: root.manager.logout()
        }
    }

    // One of the operator's pages, as plain text.
    Item {
        anchors.fill: parent
        visible: root.manager.page !== "settings"
        Flickable {
            id: reader
            x: 40
            y: 24
            width: parent.width - 80
            height: parent.height - 130
            contentHeight: body.implicitHeight
            clip: true
            Text {
                id: body
                width: reader.width
                text: root.manager.pageText !== "" ? root.manager.pageText : qsTr("Nothing here yet.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                lineHeight: 1.25
            }
        }
        AppButton {
            x: 40
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: qsTr("Back")
            variant: "outline"
            onClicked: root.manager.changesettingpanel("settings")
        }
    }
}
