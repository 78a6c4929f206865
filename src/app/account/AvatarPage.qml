import QtQuick
import QtQuick.Controls.Basic
import Cardroom.Ui
import Cardroom.Account

// The avatar picker: one tile per avatar; the chosen one is dimmed.
Item {
    id: root
    required property ProfilePanel manager
    readonly property AvatarSelect picker: manager.avatars

    Flickable {
        id: list
        x: 36
        y: 20
        width: parent.width - 72
        height: 380
        clip: true
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            x: (list.width - width) / 2
            columns: 6
            spacing: 18
            Repeater {
                model: root.picker.names
                AbstractButton {
                    id: tile
                    required property string modelData
                    readonly property bool chosen: root.picker.avatarnametochange === modelData
                    width: 156
                    height: 156
                    enabled: root.picker.revision >= 0 && root.picker.hasPicture(modelData)
                    Accessible.name: qsTr("Avatar %1").arg(modelData)
                    Accessible.role: Accessible.Button
                    onClicked: { Shell.click(); root.picker.avataringname(modelData) }
                    Rectangle {
                        anchors.fill: parent
                        radius: 24
                        color: Theme.raised
                        border.color: tile.chosen ? Theme.goldLight : Theme.line
                        border.width: tile.chosen ? 4 : 2
                    }
                    Image {
                        anchors.fill: parent
                        anchors.margins: 12
                        source: "image://pictures/avatar/" + encodeURIComponent(tile.modelData) + "?" + root.picker.revision
                        fillMode: Image.PreserveAspectFit
                        opacity: tile.chosen ? 0.5 : 1
                    }
                    TintedIcon {
                        visible: tile.chosen
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 8
                        name: "check"
                        color: Theme.goldLight
                        width: 34
                        height: 34
                    }
                }
            }
        }
    }
    Text {
        visible: root.picker.names.length === 0
        anchors.centerIn: list
        text: qsTr("No avatars to choose from yet")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textLarge
    }

    AppButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 430
        width: 340
        text: qsTr("Confirm")
        variant: "gold"
        enabled: root.picker.avatarnametochange !== ""
        onClicked: root.picker.confirm()
    }
}
