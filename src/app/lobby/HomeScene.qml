import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Lobby

// "DODAvudEduz": the lobby every game returns to.
Item {
    id: root
    required property SetHomePageDetails manager
    implicitWidth: 1600 // the shelf of tiles and the bars take a wider window
    // A squarer window gives more height: the bars keep to its edges and the
    // banner and the shelf to the middle.
    implicitHeight: 960
    readonly property real middle: (height - 720) / 2

    Backdrop { anchors.fill: parent }

    // The player, the wallet and the doors to the panels.
    Item {
        id: header
        x: 24
        y: 16
        width: parent.width - 48
        height: 72

        AbstractButton {
            id: player
            width: 230
            height: 72
            Accessible.name: qsTr("Profile")
            onClicked: { Shell.click(); root.manager.openPanel("Profile") }
            Avatar {
                id: face
                size: 64
                anchors.verticalCenter: parent.verticalCenter
                source: "image://pictures/profile?" + root.manager.pictureRevision
            }
            Column {
                anchors.left: face.right
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: root.manager.username
                    textFormat: Text.PlainText
                    width: 150
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
                Text {
                    text: root.manager.userID
                    color: Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.DemiBold
                }
            }
        }

        Rectangle {
            id: wallet
            x: 240
            width: walletRow.implicitWidth + 12
            height: 64
            anchors.verticalCenter: parent.verticalCenter
            radius: 32
            color: "#160F36"
            border.color: Theme.line
            border.width: 2
            Row {
                id: walletRow
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Icon { name: "coin"; width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: root.manager.usercoins
                    width: Math.max(80, implicitWidth)
                    color: Theme.goldText
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Balance %1").arg(text)
                }
                AppButton {
                    text: qsTr("Add Cash")
                    variant: "gold"
                    implicitHeight: 56
                    implicitWidth: 150
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.manager.showaddcash()
                }
            }
        }
        AppButton {
            anchors.left: wallet.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Withdraw")
            variant: "outline"
            implicitHeight: 60
            implicitWidth: 150
            onClicked: root.manager.showwithdraw()
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            IconButton { label: qsTr("Daily bonus"); iconName: "gift"; onClicked: root.manager.openPanel("DailyBonus") }
            IconButton { label: qsTr("History"); iconName: "history"; onClicked: root.manager.openPanel("History") }
            IconButton { label: qsTr("Share"); iconName: "share"; onClicked: root.manager.openPanel("Share") }
            IconButton { label: qsTr("Notifications"); iconName: "bell"; onClicked: root.manager.openPanel("Notifications") }
            IconButton { label: qsTr("Support tickets"); iconName: "support"; onClicked: root.manager.openPanel("SupportTickets") }
            IconButton { label: qsTr("Settings"); iconName: "settings"; onClicked: root.manager.openPanel("Settings") }
        }
    }

    BannerCard {
        x: 24
        y: 104 + root.middle
        width: 300
        height: 504
        count: root.manager.bannerCount
        revision: root.manager.pictureRevision
        carousel: root.manager.carousel
    }

    // Two rows of tiles that scroll sideways.
    Flickable {
        id: shelf
        x: 344
        y: 104 + root.middle
        width: parent.width - x
        height: 504
        clip: true
        contentWidth: grid.width + 24
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            rows: 2
            flow: Grid.TopToBottom
            rowSpacing: 20
            columnSpacing: 18
            Repeater {
                model: root.manager.tiles
                GameTileCard {
                    onChosen: row => root.manager.tap(row)
                }
            }
        }
    }
    // Beside the shelf, not on its content: an empty shelf's content is only
    // its margin wide, and would clip the notice.
    Text {
        visible: root.manager.tiles.length === 0
        anchors.centerIn: shelf
        width: shelf.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("No games here right now")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textLarge
    }

    // The bottom bar: categories and the audio switches.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96
        color: "#120C2C"
        Rectangle { width: parent.width; height: 1; color: Theme.line }
        CategoryBar {
            x: 40
            anchors.verticalCenter: parent.verticalCenter
            current: root.manager.category
            onPicked: category => root.manager.ShowGames(category)
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            SoundSwitch {
                label: qsTr("Music")
                iconOn: "music"
                iconOff: "musicoff"
                checked: root.manager.musicMuted
                onToggled: root.manager.ToggleMusic(checked)
            }
            SoundSwitch {
                label: qsTr("Sound")
                iconOn: "volume"
                iconOff: "volumeoff"
                checked: root.manager.soundMuted
                onToggled: root.manager.ToggleSound(checked)
            }
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300 + root.middle
        width: 420
        height: 110
        radius: 26
        color: "#2E2466"
        border.color: Theme.goldLight
        border.width: 2
        visible: root.manager.comingSoon
        z: 50
        Accessible.role: Accessible.AlertMessage
        Accessible.name: qsTr("Comming Soon")
        Row {
            anchors.centerIn: parent
            spacing: 16
            Icon { name: "hourglass"; width: 56; height: 56; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: qsTr("Comming Soon")
                color: Theme.text
                font.family: Theme.titleFont
                font.pixelSize: 36
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    PopupPanel {
        id: notice
        shown: root.manager.notificationShown
        onClosed: root.manager.notificationShown = false
        panelWidth: 820
        panelHeight: 520
        Image {
            anchors.fill: parent
            anchors.margins: 24
            anchors.topMargin: 80
            source: "image://pictures/notification?" + root.manager.pictureRevision
            fillMode: Image.PreserveAspectFit
        }
    }
}
