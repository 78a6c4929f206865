import QtQuick

// A panel that opens by scaling up from nothing with a slight overshoot and
// closes by scaling back. It always comes to rest at full size, however often
// it is opened and closed mid-motion.
Item {
    id: root
    property int openDuration: Theme.popupOpen
    property int closeDuration: Theme.popupClose
    property int openDelay: 0
    property bool dim: true
    property bool shown: false
    property alias panel: card
    property alias title: heading.text
    property bool closable: true
    default property alias content: body.data
    property real panelWidth: 1020
    property real panelHeight: 600
    signal closed()
    // The closing motion has ended.
    signal finished()

    anchors.fill: parent
    visible: shown || closing.running
    z: 100

    function open() { shown = true }
    function rest() { card.scale = 1 }
    // The owner hears of it first: a panel whose `shown` follows the
    // owner's flag keeps that binding when the owner clears the flag, and
    // opens again the next time the flag is set.
    function close() {
        if (!shown)
            return
        closed()
        if (shown)
            shown = false
    }

    onShownChanged: {
        if (shown) {
            closing.stop()
            card.scale = 0
            opening.start()
        } else {
            opening.stop()
            closing.start()
        }
    }

    Shade {
        color: "#000000"
        opacity: root.shown ? 0.6 : 0
        Behavior on opacity { NumberAnimation { duration: root.shown ? root.openDuration : root.closeDuration } }
        onTapped: if (root.closable) root.close()
    }

    Rectangle {
        id: card
        width: root.panelWidth
        height: root.panelHeight
        anchors.centerIn: parent
        radius: 28
        color: Theme.surface
        border.color: "#5B48B0"
        border.width: 2
        transformOrigin: Item.Center
        MouseArea { anchors.fill: parent } // taps on the panel stay on it

        Text {
            id: heading
            x: 36
            // level with the close button
            y: 50 - height / 2
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
            color: Theme.text
            visible: text !== ""
        }
        IconButton {
            visible: root.closable
            label: qsTr("Close")
            iconName: "close"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            onClicked: root.close()
        }
        Rectangle {
            visible: heading.visible
            x: 0
            y: 98
            width: parent.width
            height: 1
            color: Theme.line
        }
        Item {
            id: body
            anchors.fill: parent
            anchors.topMargin: heading.visible ? 100 : 0
        }
    }

    SequentialAnimation {
        id: opening
        PauseAnimation { duration: root.openDelay }
        NumberAnimation { target: card; property: "scale"; from: 0; to: 1; duration: root.openDuration; easing.type: Easing.OutBack }
        ScriptAction { script: root.rest() }
    }
    SequentialAnimation {
        id: closing
        NumberAnimation { target: card; property: "scale"; to: 0; duration: root.closeDuration; easing.type: Easing.InBack }
        ScriptAction { script: { root.rest(); root.finished() } }
    }
}
