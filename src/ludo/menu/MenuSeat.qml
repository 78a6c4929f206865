import QtQuick
import Cardroom.Ui

// One seat of the matching screen: a picture and name once someone sits,
// a turning ring while the seat waits, an invite button for a private room.
Item {
    id: root
    property string name
    property string picture
    property bool taken: false
    property bool waiting: true
    property bool invite: false
    property bool bot: false
    property int revision: 0
    signal invited()
    width: 200
    height: 250

    Item {
        width: 160
        height: 160
        anchors.horizontalCenter: parent.horizontalCenter
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: Theme.goldLight
            visible: !root.taken && root.waiting
            opacity: 0.8
            Rectangle { width: 26; height: 26; radius: 13; color: Theme.goldLight; x: parent.width / 2 - 13; y: -10 }
            RotationAnimation on rotation { loops: Animation.Infinite; from: 0; to: 360; duration: 1400; running: !root.taken && root.waiting }
        }
        Avatar {
            anchors.centerIn: parent
            size: 140
            opacity: root.taken ? 1 : 0.35
            source: root.taken && root.picture !== "" ? "image://pictures/avatar/" + encodeURIComponent(root.picture) + "?" + root.revision : ""
            scale: root.taken ? 1 : 0.8
            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        }
    }
    Text {
        y: 176
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.taken ? root.name : qsTr("Waiting…")
        color: root.taken ? Theme.text : Theme.muted
        font.family: Theme.titleFont
        font.pixelSize: 26
        font.weight: Font.Bold
    }
    AppButton {
        visible: root.invite
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        implicitHeight: 44
        implicitWidth: 140
        textSize: Theme.textSmall
        variant: "outline"
        text: qsTr("Invite")
        onClicked: root.invited()
    }
}
