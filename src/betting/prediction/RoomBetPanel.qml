import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Betting.Prediction

// The bet panel: the unit amount times a multiplier is the contract money.
PopupPanel {
    id: root
    required property CPV_Socket_Manager game
    readonly property var units: [1, 10, 100, 1000]
    title: game.panelTitle
    shown: game.panelShown
    panelWidth: 660
    panelHeight: 560
    onClosed: game.closePanel()

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 22
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Contract money")
            color: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textBody
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            Repeater {
                model: root.units
                AppButton {
                    required property int modelData
                    implicitWidth: 130
                    text: String(modelData)
                    Accessible.name: "Unit " + modelData
                    variant: root.game.unit === modelData ? "green" : "outline"
                    onClicked: { root.game.selectamount(modelData); multiplier.text = String(root.game.multiplier) }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            IconButton { label: qsTr("Minus"); iconName: "minus"; size: Theme.hit; onClicked: { root.game.minus(); multiplier.text = String(root.game.multiplier) } }
            AppTextField {
                id: multiplier
                implicitWidth: 180
                label: qsTr("Multiplier")
                horizontalAlignment: Text.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                text: String(root.game.multiplier)
                onTextEdited: root.game.OnChangeText(text)
            }
            IconButton { label: qsTr("Plus"); iconName: "plus"; size: Theme.hit; onClicked: { root.game.plus(); multiplier.text = String(root.game.multiplier) } }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.game.panelText
            color: Theme.goldText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.game.seconds === "" ? "" : qsTr("Closes in %1 s").arg(root.game.seconds)
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textBody
            }
            AppButton {
                text: qsTr("Confirm")
                Accessible.name: qsTr("Confirm bet")
                variant: "gold"
                onClicked: root.game.placebet()
            }
        }
    }
}
