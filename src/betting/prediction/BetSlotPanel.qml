import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Betting.Prediction

// One bet slot: the stake with its steppers and fixed amounts, the
// automatic bet, and one large button that places, cancels or cashes out.
Rectangle {
    id: panel
    required property BetSlot slot
    required property int number
    radius: Theme.radius
    color: Theme.surface
    border.color: slot.state === BetSlot.Flying ? Theme.goldLight : Theme.line
    border.width: 2

    AbstractButton {
        id: auto
        x: 16
        y: 10
        width: 200
        height: Theme.hit
        checkable: true
        checked: panel.slot.autoBet
        Accessible.name: qsTr("Auto bet %1").arg(panel.number)
        Accessible.role: Accessible.CheckBox
        Accessible.checked: checked
        onToggled: { Shell.click(); panel.slot.autoBet = checked }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Rectangle {
                width: 56
                height: 30
                radius: 15
                color: auto.checked ? Theme.green : "#221A4A"
                border.color: Theme.line
                border.width: 2
                Rectangle {
                    width: 24
                    height: 24
                    radius: 12
                    y: 3
                    x: auto.checked ? 29 : 3
                    color: Theme.text
                    Behavior on x { NumberAnimation { duration: 120 } }
                }
            }
            Text {
                text: qsTr("Auto bet")
                color: Theme.text
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Text {
        id: note
        anchors.right: parent.right
        anchors.rightMargin: 18
        y: 22
        width: 220
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        text: panel.slot.resultText !== "" ? panel.slot.resultText : panel.slot.placedText
        color: panel.slot.resultText.indexOf("won") >= 0 ? "#7CF0B5"
             : panel.slot.resultText !== "" ? "#FF8FA0" : Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Slot %1 message").arg(panel.number)
        Accessible.description: text
    }

    // Stake, steppers and the fixed amounts.
    Column {
        x: 16
        y: 88
        spacing: 8
        Row {
            spacing: 6
            IconButton {
                label: qsTr("Minus %1").arg(panel.number)
                iconName: "minus"
                enabled: panel.slot.state === BetSlot.Idle && !panel.slot.pending
                onClicked: panel.slot.minus()
            }
            Rectangle {
                width: 72
                height: Theme.hit
                radius: 14
                color: "#160F36"
                border.color: Theme.line
                Text {
                    anchors.centerIn: parent
                    text: panel.slot.stakeText
                    color: Theme.text
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Stake %1").arg(panel.number)
                    Accessible.description: text
                }
            }
            IconButton {
                label: qsTr("Plus %1").arg(panel.number)
                iconName: "plus"
                enabled: panel.slot.state === BetSlot.Idle && !panel.slot.pending
                onClicked: panel.slot.plus()
            }
        }
        Row {
            spacing: 6
            Repeater {
                model: panel.slot.fixedAmounts
                AbstractButton {
                    id: fixed
                    required property string modelData
                    width: 52
                    height: 52
                    enabled: panel.slot.state === BetSlot.Idle && !panel.slot.pending
                    Accessible.name: qsTr("Amount %1 slot %2").arg(modelData).arg(panel.number)
                    Accessible.role: Accessible.Button
                    onClicked: { Shell.click(); panel.slot.fixedamount(Number(modelData)) }
                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: fixed.down ? "#3A2E70" : Theme.raised
                        border.color: Theme.line
                        opacity: fixed.enabled ? 1 : 0.45
                    }
                    Text {
                        anchors.centerIn: parent
                        text: fixed.modelData
                        color: Theme.text
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textSmall
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    // Place, cancel or cash out.
    AbstractButton {
        id: action
        readonly property int mode: panel.slot.state
        x: 262
        y: 88
        width: parent.width - x - 16
        height: 128
        enabled: !panel.slot.pending
        Accessible.role: Accessible.Button
        Accessible.name: mode === BetSlot.Flying ? qsTr("Cash out %1").arg(panel.number)
                       : mode === BetSlot.Waiting ? qsTr("Cancel %1").arg(panel.number)
                       : qsTr("Bet %1").arg(panel.number)
        onClicked: {
            Shell.click()
            if (mode === BetSlot.Flying)
                panel.slot.reddembutton()
            else if (mode === BetSlot.Waiting)
                panel.slot.cancelbetbutton()
            else
                panel.slot.putbetbutton()
        }
        scale: down ? 0.96 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }
        Rectangle {
            anchors.fill: parent
            radius: 24
            opacity: action.enabled ? 1 : 0.5
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: action.mode === BetSlot.Flying ? Theme.goldLight
                         : action.mode === BetSlot.Waiting ? "#F0627A" : "#2BD38C"
                }
                GradientStop {
                    position: 1
                    color: action.mode === BetSlot.Flying ? Theme.gold
                         : action.mode === BetSlot.Waiting ? Theme.red : Theme.green
                }
            }
        }
        Text {
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            text: action.mode === BetSlot.Flying ? qsTr("Cash Out") + "\n" + panel.slot.runningWin
                : action.mode === BetSlot.Waiting ? qsTr("Cancel")
                : panel.slot.stakeLabel
            color: action.mode === BetSlot.Flying ? Theme.ink : Theme.text
            font.family: Theme.titleFont
            font.pixelSize: 30
            font.weight: Font.Bold
        }
    }

    // A win rises from the slot and fades.
    Component {
        id: floatingWin
        Text {
            id: rising
            z: 10
            property string amount
            text: amount
            color: "#7CF0B5"
            font.family: Theme.titleFont
            font.pixelSize: 40
            font.weight: Font.Bold
            x: action.x + action.width / 2 - implicitWidth / 2
            ParallelAnimation {
                running: true
                NumberAnimation { target: rising; property: "y"; from: 0; to: -160; duration: 1000 }
                NumberAnimation { target: rising; property: "opacity"; from: 1; to: 0; duration: 1000 }
                onFinished: rising.destroy()
            }
        }
    }
    Connections {
        target: panel.slot
        function onFloated(text) { floatingWin.createObject(panel, { amount: text }) }
    }
}
