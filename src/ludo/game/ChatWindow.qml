import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui

// The quick chat: the phrases in a grid and the free emoji in a row; a tap
// sends at once.
Rectangle {
    id: chat
    property var phrases: []
    property int emojiCount: 12
    signal phrase(string text)
    signal emoji(int index)
    width: 680
    height: emojiCount > 0 ? 560 : 440
    radius: 28
    color: "#F21B1340"
    border.color: Theme.line
    border.width: 2

    Text {
        x: 24
        y: 18
        text: "Quick chat"
        color: Theme.goldLight
        font.family: Theme.titleFont
        font.pixelSize: Theme.textLarge
        font.bold: true
    }
    Flickable {
        id: phraseList
        x: 16
        y: 60
        width: parent.width - 32
        height: 360
        clip: true
        contentHeight: grid.height
        Grid {
            id: grid
            columns: 2
            spacing: 10
            Repeater {
                model: chat.phrases
                AbstractButton {
                    id: phraseButton
                    required property string modelData
                    width: (phraseList.width - 10) / 2
                    height: 72
                    Accessible.name: "Say " + modelData
                    onClicked: { Shell.click(); chat.phrase(modelData) }
                    background: Rectangle {
                        radius: 18
                        color: phraseButton.down ? "#3A2E70" : Theme.raised
                        border.color: Theme.line
                    }
                    contentItem: Text {
                        text: phraseButton.modelData
                        color: Theme.text
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: Theme.bodyFont
                        font.pixelSize: Theme.textSmall
                    }
                }
            }
        }
    }
    Flickable {
        x: 16
        y: 440
        visible: chat.emojiCount > 0
        width: parent.width - 32
        height: 100
        clip: true
        contentWidth: emojiRow.width
        flickableDirection: Flickable.HorizontalFlick
        Row {
            id: emojiRow
            spacing: 8
            Repeater {
                model: chat.emojiCount
                AbstractButton {
                    id: emojiButton
                    required property int index
                    width: 84
                    height: 92
                    Accessible.name: "Emoji " + (index + 1)
                    onClicked: { Shell.click(); chat.emoji(index) }
                    background: Rectangle {
                        radius: 20
                        color: emojiButton.down ? "#3A2E70" : Theme.raised
                    }
                    contentItem: Item {
                        Icon {
                            anchors.centerIn: parent
                            width: 60
                            height: 60
                            name: "emoji" + emojiButton.index
                        }
                    }
                }
            }
        }
    }
}
