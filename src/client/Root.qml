import QtQuick
import QtQuick.Window
import QtQuick.Dialogs
import Cardroom.Ui

// The one window: scenes are drawn on a canvas of 1280×720 to 1600×720
// (turned for portrait scenes) scaled to fit, with panels, toasts and the web
// page above. The window itself turns with its scenes (WindowTurn).
Window {
    id: window
    required property var navigator
    required property var panels
    required property var toasts
    required property var web
    required property var device
    required property string productName

    readonly property bool portrait: navigator.portrait
    // The canvas keeps its short side and widens its long side to the
    // window's shape, up to 20:9; a squarer window shows it whole, centred.
    readonly property real longSide: Math.min(1600, Math.max(1280,
        720 * Math.max(width, height) / Math.max(1, Math.min(width, height))))
    // A landscape scene that asks for more height (up to 960) gets it from a
    // squarer window, so that its bars reach the window's edges.
    readonly property real shortSide: portrait ? 720 : Math.max(720, Math.min(960, scene.implicitHeight,
        1280 * height / Math.max(1, width)))
    readonly property size design: portrait ? Qt.size(720, longSide) : Qt.size(longSide, shortSide)
    readonly property bool panelShown: !!(panel.item as PopupPanel) && (panel.item as PopupPanel).shown

    width: 1280
    height: 720
    minimumWidth: 360
    minimumHeight: 360
    visible: true
    title: productName
    color: Theme.night

    Backdrop { anchors.fill: parent }
    // An open panel dims the bands beside a centred canvas as it dims the
    // canvas itself.
    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: window.panelShown ? 0.6 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.popupOpen } }
    }

    Item {
        id: canvas
        width: window.design.width
        height: window.design.height
        scale: Math.min(window.width / width, window.height / height)
        anchors.centerIn: parent
        clip: true

        // A scene keeps its long side at 1280 and its short side at 720,
        // centred, unless its implicit size asks for more of a larger canvas.
        Loader {
            id: scene
            objectName: "scene"
            x: (canvas.width - width) / 2
            y: (canvas.height - height) / 2
            width: window.portrait ? canvas.width : Math.min(canvas.width, Math.max(1280, implicitWidth))
            height: window.portrait ? Math.min(canvas.height, Math.max(1280, implicitHeight))
                                    : Math.min(canvas.height, Math.max(720, implicitHeight))
            focus: true
        }
        Connections {
            target: window.navigator
            function onChanged() {
                if (window.navigator.view.toString() === "")
                    scene.source = ""
                else
                    scene.setSource(window.navigator.view, { manager: window.navigator.manager })
            }
        }

        Loader {
            id: panel
            objectName: "panel"
            anchors.fill: parent
            z: 100
        }
        Connections {
            target: window.panels
            function onChanged() {
                if (window.panels.current === "")
                    panel.source = ""
                else
                    panel.setSource(window.panels.view, { manager: window.panels.manager, panels: window.panels })
            }
        }

        ToastView {
            toasts: window.toasts
            bottomGap: window.panelShown ? 4 : 130
        }

        Loader {
            id: webPage
            z: 300
            anchors.fill: parent
            active: window.web.shown
            source: "WebPage.qml"
            onLoaded: item.web = window.web
        }
    }

    FileDialog {
        id: picker
        objectName: "pictureDialog"
        title: qsTr("Choose a picture")
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg)")]
        onAccepted: window.device.picked(selectedFile)
        onRejected: window.device.picked("")
    }
    Connections {
        target: window.device
        ignoreUnknownSignals: true
        function onPickRequested() { picker.open() }
    }
}
