import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The ludo menu: the player, the two room sizes, the wheel, shop and
// statement, and the operator's tables below.
Item {
    id: root
    required property InitMenuScript manager
    readonly property var rooms: manager.rooms
    implicitWidth: 720
    implicitHeight: 1600 // A taller phone shows more tables.

    Backdrop { anchors.fill: parent }

    // The header: back, the player (opens the profile), the balance, settings.
    Rectangle {
        id: header
        width: parent.width
        height: 132
        color: "#1A1240"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line }
        IconButton {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Back")
            iconName: "back"
            onClicked: root.manager.backToHome()
        }
        Item {
            x: 92
            width: 300
            height: parent.height
            TapArea { label: qsTr("Profile"); onClicked: profile.openWindow() }
            Avatar {
                id: face
                anchors.verticalCenter: parent.verticalCenter
                size: 84
                source: root.manager.avatar !== "" ? "image://pictures/avatar/" + encodeURIComponent(root.manager.avatar) + "?" + root.manager.revision : ""
            }
            Column {
                anchors.left: face.right
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    width: 190
                    elide: Text.ElideRight
                    text: root.manager.name
                    color: Theme.text
                    font.family: Theme.titleFont
                    font.pixelSize: 30
                    font.weight: Font.Bold
                }
                Text {
                    text: qsTr("ID: %1").arg(root.manager.userId)
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                }
            }
        }
        BalancePill {
            anchors.right: settingsButton.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            amount: root.manager.balance // the stored text, as stored
        }
        IconButton {
            id: settingsButton
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Settings")
            iconName: "settings"
            onClicked: settings.open()
        }
    }

    // The two room sizes.
    Row {
        id: sizes
        y: header.height + 28
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        Repeater {
            model: [
                { label: qsTr("2 Players"), hint: qsTr("Quick duel"), top: "#1FB57A", bottom: "#0B5C40", seats: 2 },
                { label: qsTr("4 Players"), hint: qsTr("Full board"), top: "#F0566C", bottom: "#7A1630", seats: 4 }
            ]
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                width: 320
                height: 300
                radius: 28
                border.color: "#FFFFFF30"
                border.width: 2
                gradient: Gradient {
                    GradientStop { position: 0; color: card.modelData.top }
                    GradientStop { position: 1; color: card.modelData.bottom }
                }
                scale: tap.pressed ? 0.96 : 1
                Behavior on scale { NumberAnimation { duration: 90 } }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 34
                    columns: 2
                    spacing: 10
                    Repeater {
                        model: card.modelData.seats
                        Icon {
                            required property int index
                            width: card.modelData.seats === 2 ? 92 : 70
                            height: width
                            name: "dice"
                            rotation: index * 23 - 10
                        }
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 200
                    text: card.modelData.label
                    color: Theme.text
                    font.family: Theme.titleFont
                    font.pixelSize: 38
                    font.weight: Font.Bold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 248
                    text: card.modelData.hint
                    color: "#FFFFFFC0"
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textBody
                }
                TapArea {
                    id: tap
                    label: card.modelData.label
                    onClicked: root.manager.ShowGameConfiguration(card.index)
                }
            }
        }
    }

    // The round shortcuts.
    Row {
        id: shortcuts
        y: sizes.y + sizes.height + 26
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 34
        Repeater {
            model: [
                { label: qsTr("Fortune wheel"), icon: "star", action: "wheel" },
                { label: qsTr("Shop"), icon: "chat", action: "shop" },
                { label: qsTr("Statement"), icon: "history", action: "statement" },
                { label: qsTr("Switch user"), icon: "logout", action: "switch" }
            ]
            delegate: Column {
                id: shortcut
                required property var modelData
                spacing: 6
                IconButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 84
                    label: shortcut.modelData.label
                    iconName: shortcut.modelData.icon
                    onClicked: {
                        if (shortcut.modelData.action === "wheel") { root.manager.wheel.open(); wheel.open() }
                        else if (shortcut.modelData.action === "shop") { root.manager.windows.openShop(); shop.open() }
                        else if (shortcut.modelData.action === "statement") root.manager.showstatement()
                        else root.manager.switchUser()
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: shortcut.modelData.label
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }

    Text {
        id: tablesTitle
        x: 32
        y: shortcuts.y + shortcuts.height + 26
        text: qsTr("Tables")
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: Theme.textTitle
        font.weight: Font.Bold
    }
    ListView {
        id: tableList
        x: 24
        y: tablesTitle.y + 56
        width: parent.width - 48
        height: parent.height - y - 20
        clip: true
        spacing: 14
        model: root.manager.tables
        delegate: TableCard {
            required property var modelData
            width: tableList.width
            table: modelData
            onPlay: root.manager.gettablebuttonclick(modelData.boot)
        }
        Text {
            anchors.centerIn: parent
            visible: tableList.count === 0
            text: qsTr("Looking for tables…")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
    }

    ConfigurationPanel { menu: root.manager }
    StatementPanel { menu: root.manager }
    WheelPanel { id: wheel; wheel: root.manager.wheel }
    ShopPanel { id: shop; windows: root.manager.windows }
    SettingsWindow { id: settings; windows: root.manager.windows }
    ProfileWindow { id: profile; menu: root.manager }
    MatchingPanel { menu: root.manager; rooms: root.rooms }
    MenuDialogs { menu: root.manager }
}
