import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// One redeem option: its picture, title, coins and the amount paid out.
Rectangle {
    id: tile
    required property int index
    required property var modelData
    signal chosen(int index)
    width: 220
    height: 212
    radius: 20
    color: Theme.raised
    border.color: Theme.line
    border.width: 2

    Image {
        id: picture
        y: 12
        width: 72
        height: 56
        anchors.horizontalCenter: parent.horizontalCenter
        source: Shell.picture(tile.modelData.picture, Shell.pictureRevision)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        visible: status === Image.Ready
    }
    Icon {
        visible: !picture.visible
        y: 12
        width: 56
        height: 56
        name: "banknote"
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        y: 74
        width: parent.width - 20
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        text: tile.modelData.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textBody
        font.weight: Font.DemiBold
    }
    Text {
        y: 102
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("%1 coins · ₹ %2").arg(tile.modelData.coin).arg(tile.modelData.amount)
        textFormat: Text.PlainText
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textSmall
    }
    AppButton {
        y: 128
        width: parent.width - 24
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Withdraw ₹ %1").arg(tile.modelData.amount)
        variant: "gold"
        textSize: Theme.textSmall
        onClicked: tile.chosen(tile.index)
    }
}
