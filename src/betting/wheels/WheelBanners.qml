import QtQuick
import Cardroom.Ui
import Cardroom.Betting.Wheels

// The banners of a round: bets are closed, and the server refused a bet.
Item {
    id: banners
    required property WheelRound game
    anchors.fill: parent
    z: 50

    Banner {
        shown: banners.game.stopBanner
        text: qsTr("No more bets")
        colour: "#EE7A0F22"
    }
    Banner {
        shown: banners.game.notice
        text: qsTr("Increase your amount")
        colour: "#EE5A1E8A"
    }

    // The connection is lost until it comes back; the table takes no taps.
    Shade {
        z: 20
        visible: banners.game.reconnecting
        Accessible.role: Accessible.AlertMessage
        Accessible.name: qsTr("Reconnecting…")
        Text {
            anchors.centerIn: parent
            text: qsTr("Reconnecting…")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 34
            font.weight: Font.Bold
        }
    }

    component Banner: Rectangle {
        property bool shown
        property alias text: label.text
        property color colour
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: label.implicitWidth + 80
        height: 60
        radius: 30
        visible: shown
        color: colour
        border.color: Theme.goldLight
        border.width: 3
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text
        Text {
            id: label
            anchors.centerIn: parent
            color: "white"
            font.family: Theme.titleFont
            font.pixelSize: 28
            font.weight: Font.Black
        }
    }
}
