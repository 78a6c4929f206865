import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Core

// The buttons under the hand and the declare dialogue.
Item {
    id: controls
    required property CachetaConnection manager
    readonly property GameManager hand: manager.hand
    anchors.fill: parent

    AppButton {
        x: 24
        y: 640
        width: 170
        height: Theme.hit
        text: qsTr("Drop")
        variant: "primary"
        visible: controls.manager.dropShown && controls.hand.cardsOut
        onClicked: controls.manager.API_CALL_pack_game()
    }
    // Another player has declared: Drop may stay beside it, and the turn,
    // with its Discard button, is over.
    AppButton {
        x: 1086
        y: 640
        width: 170
        height: Theme.hit
        text: qsTr("Declare")
        variant: "gold"
        visible: controls.manager.declareBackShown
        onClicked: controls.manager.API_CALL_declareBack()
    }
    AppButton {
        x: 900
        y: 640
        width: 170
        height: Theme.hit
        text: qsTr("Group")
        variant: "primary"
        visible: controls.hand.groupShown
        onClicked: controls.hand.clickedgroupbutton()
    }
    AppButton {
        x: 1086
        y: 640
        width: 170
        height: Theme.hit
        text: qsTr("Discard")
        variant: "gold"
        visible: controls.hand.discardShown
        onClicked: controls.hand.clickeddiscard()
    }

    // The three ticks of a declare: a pure sequence, a second sequence and
    // every group valid.
    Column {
        x: 252
        y: 636
        spacing: 2
        visible: controls.hand.canplay
        Repeater {
            model: [
                { text: qsTr("Pure sequence"), on: controls.hand.puresequecetick },
                { text: qsTr("Impure sequence"), on: controls.hand.sequencetick },
                { text: qsTr("All groups valid"), on: controls.hand.scoretick }
            ]
            Row {
                required property var modelData
                spacing: 6
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.text
                Accessible.checked: modelData.on
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    readonly property bool on: parent.modelData.on
                    Rectangle {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        radius: 9
                        color: "transparent"
                        border.color: Theme.muted
                        border.width: 2
                        visible: !parent.on
                    }
                    TintedIcon {
                        anchors.fill: parent
                        name: "check"
                        color: "#2BD98B"
                        visible: parent.on
                        scale: parent.on ? 1 : 0.4
                        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.text
                    color: parent.modelData.on ? Theme.text : Theme.muted
                    font.family: Theme.bodyFont
                    font.pixelSize: 16
                    font.weight: parent.modelData.on ? Font.DemiBold : Font.Normal
                }
            }
        }
    }

    // The declare dialogue, while a card lies on the finish desk.
    Rectangle {
        x: 906
        y: 178
        width: 320
        height: 172
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.goldLight
        border.width: 2
        visible: controls.hand.finished
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: qsTr("Declare your hand?")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 76
            spacing: 12
            AppButton { width: 128; text: qsTr("Cancel"); variant: "outline"; onClicked: controls.hand.finishno() }
            AppButton { width: 148; text: qsTr("Declare now"); textSize: 18; variant: "gold"; onClicked: controls.hand.Finishyes() }
        }
    }
}
