import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Round
import Cardroom.Betting.Wheels

// "EuropeanRoulette_mobile": the wheel on the left, the betting table on the
// right with its numbers, pairs, trios, corners and outside areas.
RoundTable {
    id: root
    readonly property RouletteManager game: manager as RouletteManager
    readonly property var reds: [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]
    readonly property int tableX: 484
    readonly property int tableY: 124
    readonly property int cw: 54
    readonly property int ch: 58
    readonly property var lit: game.lit
    onlineShown: false
    onHistoryRequested: game.showhistory()
    focus: true
    Keys.onEscapePressed: game.toggleExit()
    Keys.onBackPressed: game.toggleExit()

    function cell(n) {
        if (n === 0)
            return Qt.rect(tableX - 50, tableY, 50, 3 * ch)
        const c = Math.floor((n - 1) / 3)
        const r = 2 - (n - 1) % 3
        return Qt.rect(tableX + c * cw, tableY + r * ch, cw, ch)
    }
    function centre(n) {
        const r = cell(n)
        return Qt.point(r.x + r.width / 2, r.y + r.height / 2)
    }
    // Where an area lies on the table.
    function areaRect(card) {
        const code = card.code
        if (code <= 36)
            return cell(code)
        if (code <= 39)
            return Qt.rect(tableX + (code - 37) * 4 * cw, tableY + 3 * ch + 6, 4 * cw, 44)
        if (code <= 45) {
            const order = [40, 42, 44, 45, 43, 41]
            return Qt.rect(tableX + order.indexOf(code) * 2 * cw, tableY + 3 * ch + 56, 2 * cw, 44)
        }
        if (code <= 48)
            return Qt.rect(tableX + 12 * cw, tableY + (48 - code) * ch, 60, ch)
        // Pairs, trios and corners sit where their numbers meet.
        let x = 0, y = 0, k = 0
        for (const n of card.numbers) {
            if (n === 0)
                continue
            const p = centre(n)
            x += p.x
            y += p.y
            ++k
        }
        x /= k
        y /= k
        if (card.numbers.indexOf(0) >= 0)
            x = tableX
        return Qt.rect(x - 13, y - 13, 26, 26)
    }

    RouletteWheel {
        x: 124
        y: 128
        width: 280
        height: 280
        spinning: root.game.spinning
        number: root.game.ballNumber
        pockets: root.game.pockets
        reds: root.reds
    }
    TimerRing {
        x: 132
        y: 430
        seconds: root.manager.timertext
    }
    // The result and the table's last fifteen.
    Rectangle {
        x: 248
        y: 438
        width: 80
        height: 80
        radius: 40
        visible: root.game.resultText !== ""
        color: root.game.resultColour === "red" ? Theme.red : root.game.resultColour === "green" ? Theme.green : "#1B1B2A"
        border.color: "white"
        border.width: 3
        Accessible.name: qsTr("Result %1").arg(root.game.resultText)
        Text {
            anchors.centerIn: parent
            text: root.game.resultText
            color: "white"
            font.family: Theme.titleFont
            font.pixelSize: 36
            font.weight: Font.Black
        }
    }
    Row {
        x: 484
        y: 494
        spacing: 4
        Accessible.name: qsTr("Last results")
        Repeater {
            model: root.game.results
            Rectangle {
                required property var modelData
                width: 36
                height: 36
                radius: 18
                color: modelData.colour === "red" ? Theme.red : modelData.colour === "green" ? Theme.green : "#1B1B2A"
                border.color: "#88FFFFFF"
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData.text
                    color: "white"
                    font.family: Theme.bodyFont
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
            }
        }
    }

    // The table.
    Repeater {
        model: root.game.areaCards
        RouletteArea {
            required property var modelData
            readonly property rect box: root.areaRect(modelData)
            readonly property bool small: modelData.code >= 49
            x: box.x
            y: box.y
            width: box.width
            height: box.height
            z: small ? 3 : 1
            card: modelData
            reds: root.reds
            lit: modelData.code <= 36 && root.lit.indexOf(modelData.code) >= 0
            stake: root.game.stacks[modelData.code] || 0
            onTapped: root.game.tapBet(modelData.name)
        }
    }

    // The table's own figures and buttons: nothing here is sent.
    Column {
        x: 950 // clear of the felt's rounded edge
        y: 486
        spacing: 2
        Text {
            text: root.game.betText
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
        }
        Text {
            text: qsTr("Table %1").arg(root.game.displayBalance)
            color: Theme.goldText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
        Text {
            text: qsTr("<font color=\"#E23D55\">Min</font> 1.0   <font color=\"#E23D55\">Max</font> 1000.0")
            textFormat: Text.StyledText
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: 16
        }
    }
    Row {
        x: 484
        y: 410
        spacing: 10
        AppButton {
            text: qsTr("Clear")
            variant: "outline"
            Accessible.name: qsTr("Clear the table, display only")
            enabled: root.game.canUndo
            onClicked: root.game.OnButtonClear()
        }
        AppButton {
            text: qsTr("Undo")
            variant: "outline"
            Accessible.name: qsTr("Undo the last chip, display only")
            enabled: root.game.canUndo
            onClicked: root.game.OnButtonUndo()
        }
        AppButton {
            text: qsTr("Rebet")
            variant: "outline"
            Accessible.name: qsTr("Rebet, display only")
            visible: root.game.rebetShown
            onClicked: root.game.OnButtonRebet()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("display only")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: 16
        }
    }

    // The stake of an accepted bet floats up and fades.
    Text {
        id: floating
        x: 800
        y: 420
        opacity: 0
        color: Theme.red
        text: root.game.floatText
        font.family: Theme.titleFont
        font.pixelSize: 30
        font.weight: Font.Black
        readonly property int floats: root.game.floats
        onFloatsChanged: floatUp.restart()
        ParallelAnimation {
            id: floatUp
            NumberAnimation { target: floating; property: "y"; from: 420; to: 250; duration: 1000 }
            NumberAnimation { target: floating; property: "opacity"; from: 1; to: 0; duration: 1000 }
        }
    }

    RoulettePanels { parent: root.overlay; game: root.game }
    WheelBanners { game: root.game }
}
