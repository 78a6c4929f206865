import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Betting.Round

// The frame of every timed betting screen: header, felt, bot seats, the
// player's bar with the chip rack, banners, the toast and the flying chips.
// A game puts its centrepiece and its bet areas inside and names the areas
// in `areas`, in the order of its area codes.
Item {
    id: table
    required property RoundClient manager
    property list<Item> areas
    property var chipColours: [0, 1, 2, 3, 4, 5]
    property int coinSize: 34
    property bool historyShown: true
    // The banner: "Place your bets" while betting is open, else the wait.
    property bool bannerShown: manager.betOpen || manager.waiting
    property bool onlineShown: true
    // Where a round's chips gather before they go to the winners.
    property point collectAt: Qt.point(640, 150)
    default property alias content: felt.data
    // The bars take a wider window; the felt and what a game lays on it keep
    // a 1280-wide table top, centred, and chips fly in its coordinates.
    implicitWidth: 1600
    // A squarer window gives the table more height: the header stays on top,
    // the player's bar at the bottom, and the table top between them.
    implicitHeight: 960
    readonly property real middle: (height - 720) / 2
    readonly property Item tableTop: felt
    // Popups of the game go here, above the chips and the toast.
    readonly property alias overlay: overlayLayer
    signal historyRequested()

    Backdrop { anchors.fill: parent }

    // Header.
    IconButton {
        x: 12
        y: 6
        label: qsTr("Back")
        iconName: "back"
        onClicked: table.manager.Disconnect()
    }
    Text {
        x: 96
        y: 22
        text: table.manager.title
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: 30
        font.weight: Font.Bold
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 6
        IconButton {
            label: qsTr("Results history")
            iconName: "stats"
            visible: table.historyShown
            onClicked: table.historyRequested()
        }
        SoundSwitch {
            label: qsTr("Music")
            iconOn: "music"
            iconOff: "musicoff"
            checked: table.manager.musicMuted
            onToggled: table.manager.ToggleMusic(checked)
        }
        SoundSwitch {
            label: qsTr("Sound")
            iconOn: "volume"
            iconOff: "volumeoff"
            checked: table.manager.soundMuted
            onToggled: table.manager.changesound(checked)
        }
    }

    Item {
        x: (table.width - width) / 2
        y: table.middle
        width: 1280
        height: 720

        // The felt in its wooden rim.
        Rectangle {
            x: 52
            y: 84
            width: 1176
            height: 532
            radius: 250
            color: "#5A3214"
            border.color: "#3A1E0A"
            border.width: 4
            Rectangle {
                anchors.fill: parent
                anchors.margins: 14
                radius: 240
                border.color: "#E0B04A"
                border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.feltLight }
                    GradientStop { position: 1; color: Theme.felt }
                }
            }
        }
        // The game's pieces and, above its areas, the chips (z 20).
        Item {
            id: felt
            anchors.fill: parent
            Repeater {
                model: table.manager.coins
                ChipFlight {
                    id: coin
                    required property int chip
                    required property int area
                    required property real fx
                    required property real fy
                    required property string origin
                    required property int stage
                    required property string target
                    readonly property point goal: table.destination(area, fx, fy, stage, target)
                    function toGoal() {
                        // The player's own chip shows half a second after the
                        // tap, at the rack, and flies at an even pace for a second.
                        const placed = stage === CoinTable.Fly && origin === "player"
                        rest = placed ? 500 : 0
                        hiddenAtRest = placed
                        straight = placed
                        duration = stage === CoinTable.Fly ? (placed ? 1000 : 800)
                                 : stage === CoinTable.Payout ? 700 : 600
                        fly(Qt.point(x, y), goal)
                    }
                    keep: true
                    z: 20
                    width: table.coinSize
                    height: table.coinSize
                    value: table.manager.chips[chip]
                    tone: table.chipColours[chip]
                    opacity: stage === CoinTable.Payout ? 0.2 : 1
                    Behavior on opacity { NumberAnimation { duration: 700 } }
                    onGoalChanged: toGoal()
                    Component.onCompleted: {
                        const from = table.originPoint(origin)
                        x = from.x
                        y = from.y
                        toGoal()
                    }
                }
            }
            // The areas' stakes and names, above the chips that fly over
            // them and below the game's cards and banners.
            Item {
                id: areaTexts
                anchors.fill: parent
                z: 25
            }
        }

        // Bot seats: three on each side.
        Repeater {
            model: Math.min(table.manager.seats.length, 6)
            BotSeat {
                required property int index
                readonly property var bot: table.manager.seats[index]
                x: index < 3 ? 64 : 1086
                y: 118 + (index % 3) * 160
                name: bot.name
                coin: bot.coin
                avatar: bot.avatar
            }
        }
    }

    // Banners.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: table.middle + 556
        width: banner.implicitWidth + 56
        height: 44
        radius: 22
        color: "#CC120C2C"
        visible: table.bannerShown
        Accessible.role: Accessible.StaticText
        Accessible.name: banner.text
        Text {
            id: banner
            anchors.centerIn: parent
            text: table.manager.betOpen ? qsTr("Place your bets") : qsTr("Waiting for the next round")
            color: table.manager.betOpen ? "#7CF0B5" : Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
        }
    }

    // The player's bar.
    Rectangle {
        id: bar
        y: parent.height - height
        width: parent.width
        height: 100
        color: "#120C2C"
        Rectangle { width: parent.width; height: 1; color: Theme.line }
        Avatar {
            id: own
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            size: 66
            source: table.manager.ownPicture
        }
        Column {
            anchors.left: own.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: table.manager.ownName
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                font.weight: Font.DemiBold
            }
            Text {
                text: table.manager.ownBalance
                color: Theme.goldText
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
                Accessible.name: qsTr("Balance %1").arg(text)
            }
        }
        Row {
            id: rack
            anchors.centerIn: parent
            spacing: 20
            Repeater {
                model: table.manager.chips
                AbstractButton {
                    id: chipButton
                    required property string modelData
                    required property int index
                    readonly property bool chosen: table.manager.chosenChip === index
                    enabled: table.manager.chipsEnabled.length === 0 || table.manager.chipsEnabled[index] === true
                    width: 84
                    height: 84
                    Accessible.name: qsTr("Chip %1").arg(modelData)
                    Accessible.role: Accessible.Button
                    onClicked: { Shell.click(); table.manager.chooseChip(index) }
                    Rectangle {
                        id: ring
                        anchors.centerIn: parent
                        width: 88
                        height: 88
                        radius: 44
                        color: "transparent"
                        border.color: Theme.goldLight
                        border.width: 4
                        readonly property bool glowing: table.manager.glowingChip === chipButton.index
                        // A chip may glow before it is chosen; only a chosen one is drawn full.
                        visible: chipButton.chosen || glowing
                        opacity: !chipButton.chosen ? 0.45 : glowing ? 1 : 0.55
                        SequentialAnimation on scale {
                            running: ring.glowing
                            loops: Animation.Infinite
                            NumberAnimation { to: 1.08; duration: 600; easing.type: Easing.InOutSine }
                            NumberAnimation { to: 1.0; duration: 600; easing.type: Easing.InOutSine }
                        }
                    }
                    Chip {
                        anchors.centerIn: parent
                        width: chipButton.chosen ? 80 : 68
                        height: width
                        value: chipButton.modelData
                        tone: table.chipColours[chipButton.index]
                        opacity: chipButton.enabled ? 1 : 0.4
                        Behavior on width { NumberAnimation { duration: 120 } }
                    }
                }
            }
        }
        Item {
            id: online
            visible: table.onlineShown
            x: bar.width / 2 + 360
            width: Theme.hit
            height: Theme.hit
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: qsTr("Players online")
            Rectangle {
                anchors.centerIn: parent
                width: 60
                height: 60
                radius: 30
                color: table.manager.onlineActive ? Theme.violet : "#221A4A"
                border.color: Theme.line
                border.width: 2
                Behavior on color { ColorAnimation { duration: 200 } }
                TintedIcon { anchors.centerIn: parent; width: 30; height: 30; name: "people" }
            }
        }
        AppButton {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Add Cash")
            variant: "gold"
            onClicked: table.manager.openAddCash()
        }
    }

    function liftAreaTexts() {
        for (let i = 0; i < areas.length; ++i) {
            const texts = areas[i].labels
            if (texts)
                texts.parent = areaTexts
        }
    }
    onAreasChanged: liftAreaTexts()
    Component.onCompleted: liftAreaTexts()

    // Where chips come from and go to, in the table top's coordinates.
    function centreOf(item) {
        const p = item.mapToItem(felt, item.width / 2, item.height / 2)
        return Qt.point(p.x - coinSize / 2, p.y - coinSize / 2)
    }
    function originPoint(origin) {
        if (origin === "player") {
            const button = rack.children[Math.max(0, table.manager.chosenChip)]
            return button ? centreOf(button) : centreOf(own)
        }
        if (origin === "online")
            return centreOf(online)
        const seat = Number(origin.split(":")[1])
        return Qt.point(seat < 3 ? 128 - coinSize / 2 : 1150 - coinSize / 2, 150 + (seat % 3) * 160)
    }
    function spot(area, fx, fy) {
        const item = table.areas[area]
        if (!item)
            return Qt.point(640 - coinSize / 2, 200)
        const p = item.mapToItem(felt, 0, 0)
        const top = item.chipTop === undefined ? 54 : item.chipTop
        return Qt.point(p.x + 24 + fx * Math.max(0, item.width - 48 - coinSize),
                        p.y + top + fy * Math.max(0, item.height - top - 66 - coinSize))
    }
    function destination(area, fx, fy, stage, target) {
        if (stage === CoinTable.Collect || (stage === CoinTable.Winner && area < 0))
            return Qt.point(collectAt.x - coinSize / 2, collectAt.y)
        if (stage === CoinTable.Payout)
            return target === "player" ? centreOf(own) : originPoint(target)
        return spot(area, fx, fy)
    }

    // The game's own toast.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: table.middle + 300
        width: Math.min(toastText.implicitWidth + 80, 900)
        height: 84
        radius: 24
        z: 60
        visible: table.manager.toastShown
        color: "#EE1B1340"
        border.color: Theme.goldLight
        border.width: 3
        Accessible.role: Accessible.AlertMessage
        Accessible.name: table.manager.toastText
        Text {
            id: toastText
            anchors.centerIn: parent
            text: table.manager.toastText
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
    }

    Item {
        id: overlayLayer
        anchors.fill: parent
        z: 100
    }
}
