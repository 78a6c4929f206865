import QtQuick
import Cardroom.Ui

// A show between two: both hands side by side; after 2 s the winner rises,
// the loser sinks and greys. It lies over the chips still in flight.
Rectangle {
    id: show
    property var hands: ({})
    property bool settled: false
    visible: hands.mine !== undefined
    onVisibleChanged: {
        settled = false
        if (visible)
            settle.restart()
    }
    Timer { id: settle; interval: 2000; onTriggered: show.settled = true }
    width: 760
    height: 300
    radius: 28
    color: Theme.surface
    border.color: Theme.goldLight
    border.width: 2
    Repeater {
        model: show.visible ? [show.hands.mine, show.hands.other] : []
        Column {
            required property var modelData
            required property int index
            x: index === 0 ? 40 : 420
            y: show.settled ? (modelData.lost ? 48 : 12) : 30
            spacing: 10
            opacity: show.settled && modelData.lost ? 0.45 : 1
            Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: 300 } }
            Row {
                spacing: 12
                Avatar { size: 64; source: modelData.picture }
                Text { anchors.verticalCenter: parent.verticalCenter; text: modelData.name; textFormat: Text.PlainText; color: Theme.text; font.family: Theme.titleFont; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
            }
            Row {
                spacing: 8
                Repeater {
                    model: modelData.cards
                    PlayingCard { required property string modelData; width: 90; height: 126; code: modelData }
                }
            }
        }
    }
    Text {
        anchors.centerIn: parent
        text: qsTr("VS")
        color: Theme.goldText
        font.family: Theme.titleFont
        font.pixelSize: 44
        font.weight: Font.Bold
    }
}
