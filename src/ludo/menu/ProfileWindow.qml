import QtQuick
import Cardroom.Ui
import Cardroom.Ludo.Menu

// The name the rooms show and the avatar: each button shows its own picture,
// the chosen one framed green.
LudoWindow {
    id: root
    required property InitMenuScript menu
    readonly property LudoWindows windows: menu.windows
    title: qsTr("Profile")
    panelHeight: 960

    function openWindow() {
        windows.openProfile()
        nameField.text = menu.name
        open()
    }

    AppTextField {
        id: nameField
        x: 40
        y: 24
        width: parent.width - 80
        placeholderText: qsTr("Name")
    }
    Text {
        x: 40
        y: nameField.y + nameField.height + 24
        text: qsTr("Pick an avatar")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textLarge
    }
    GridView {
        id: grid
        x: 40
        y: nameField.y + nameField.height + 70
        width: parent.width - 80
        height: parent.height - y - 130
        clip: true
        cellWidth: width / 4
        cellHeight: cellWidth
        model: root.windows.avatars
        delegate: Item {
            id: cell
            required property string modelData
            required property int index
            readonly property bool chosen: root.windows.avatarIndex === String(index)
            width: grid.cellWidth
            height: grid.cellHeight
            Avatar {
                anchors.centerIn: parent
                size: parent.width - 24
                ring: cell.chosen ? "#00FF00" : "#FFFFFF"
                scale: cell.chosen ? 1.06 : 1
                Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }
                source: "image://pictures/avatar/" + encodeURIComponent(cell.modelData) + "?" + root.menu.revision
            }
            TapChoice {
                label: qsTr("Avatar %1").arg(cell.index + 1)
                chosen: cell.chosen
                onClicked: root.windows.ClickButton(String(cell.index))
            }
        }
    }
    AppButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        implicitWidth: 320
        variant: "gold"
        text: qsTr("Save")
        onClicked: { root.windows.Save(nameField.text); root.close() }
    }
}
