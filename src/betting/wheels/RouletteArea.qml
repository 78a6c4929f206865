import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Betting.Round

// One bet area of the roulette table: a number, an outside area, or a small
// spot where the numbers of a pair, trio or corner meet. Its chip lies on it.
AbstractButton {
    id: area
    property var card: ({})
    property var reds: []
    property bool lit: false
    property int stake: 0
    readonly property int code: card.code === undefined ? -1 : card.code
    readonly property bool spot: code >= 49
    readonly property var chipValues: [10, 50, 100, 1000, 5000]
    signal tapped()
    Accessible.name: card.name || ""
    Accessible.role: Accessible.Button
    onClicked: { Shell.click(); area.tapped() }

    Rectangle {
        anchors.fill: parent
        visible: !area.spot
        radius: 4
        border.color: area.lit ? Theme.goldLight : "#CCFFFFFF"
        border.width: area.lit ? 4 : 1
        color: {
            if (area.code === 0)
                return Theme.green
            if (area.code > 0 && area.code <= 36)
                return area.reds.indexOf(area.code) >= 0 ? "#C8283F" : "#1B1B2A"
            if (area.code === 44)
                return "#C8283F"
            if (area.code === 45)
                return "#1B1B2A"
            return area.down ? "#3315A06B" : "#22000000"
        }
        Text {
            anchors.centerIn: parent
            rotation: area.code >= 46 && area.code <= 48 ? -90 : 0
            text: {
                const names = { 40: "1 - 18", 41: "19 - 36", 42: "EVEN", 43: "ODD", 44: "RED", 45: "BLACK",
                                46: "2 to 1", 47: "2 to 1", 48: "2 to 1" }
                return names[area.code] || area.card.name || ""
            }
            color: "white"
            font.family: Theme.titleFont
            font.pixelSize: area.code <= 36 ? 20 : 17
            font.weight: Font.Bold
        }
    }
    // A spot shows itself only while pressed or staked.
    Rectangle {
        anchors.centerIn: parent
        visible: area.spot
        width: 14
        height: 14
        radius: 7
        color: area.down ? Theme.goldLight : "#14FFFFFF"
    }
    // The stake of the area while the pointer rests on it.
    ToolTip.visible: area.hovered && area.stake > 0
    ToolTip.text: String(area.stake)
    ToolTip.delay: 200
    hoverEnabled: true
    // On a wide outside area the chip keeps to the right, clear of the name.
    Chip {
        readonly property bool aside: area.code >= 37 && area.code <= 45 && area.width > 2.5 * width
        x: aside ? area.width - width - 8 : (area.width - width) / 2
        y: (area.height - height) / 2
        visible: area.stake > 0
        width: 30
        height: 30
        z: 5
        value: String(area.stake)
        tone: Math.max(0, area.chipValues.indexOf(area.stake))
    }
}
