import QtQuick
import Cardroom.Ui

// A playing card drawn by the app: rank and suit in the corners and a large
// suit in the middle, or the back with its crown.
Item {
    id: card
    property string code
    property bool faceUp: true
    readonly property int suit: Cards.suit(code)
    readonly property bool red: suit === 0 || suit === 2
    readonly property string suitIcon: ["heart", "club", "diamond", "spade", ""][suit]
    implicitWidth: 100
    implicitHeight: 140

    Rectangle {
        anchors.fill: parent
        radius: width * 0.09
        color: "#FDFBFF"
        border.color: "#D6CFEA"
        border.width: 2
        visible: card.faceUp
        Column {
            x: card.width * 0.08
            y: card.height * 0.05
            spacing: -4
            Text {
                text: Cards.joker(card.code) ? "★" : Cards.rank(card.code)
                color: card.red ? "#D7263D" : "#1B1530"
                font.family: Theme.bodyFont
                font.pixelSize: card.height * 0.2
                font.weight: Font.Bold
            }
            Icon {
                name: card.suitIcon
                width: card.height * 0.14
                height: width
                visible: card.suitIcon !== ""
            }
        }
        Icon {
            name: Cards.joker(card.code) ? "joker" : card.suitIcon
            width: card.width * 0.55
            height: width
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: card.width * 0.08
            visible: name !== ""
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: width * 0.09
        visible: !card.faceUp
        color: "#B3203A"
        border.color: "white"
        border.width: 3
        Rectangle {
            anchors.fill: parent
            anchors.margins: card.width * 0.1
            radius: width * 0.06
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 2
        }
        Icon {
            name: "crown"
            width: card.width * 0.4
            height: width
            anchors.centerIn: parent
        }
    }
}
