import QtQuick
import QtWebView
import Cardroom.Ui

// An operator's page over the app at 80% of the screen, with a close button.
Item {
    id: root
    property var web
    Shade {
        color: "#B0000000"
        onTapped: root.web.close()
    }
    Rectangle {
        x: Math.floor(parent.width * 0.1)
        y: Math.floor(parent.height * 0.1)
        width: Math.floor(parent.width * 0.8)
        height: Math.floor(parent.height * 0.8)
        radius: 18
        color: "white"
        clip: true
        WebView {
            id: page
            anchors.fill: parent
            anchors.topMargin: 76
            // Each page starts without the cookies of the last one.
            Component.onCompleted: {
                page.deleteAllCookies()
                page.url = Qt.binding(() => root.web ? root.web.url : "")
            }
        }
        Rectangle {
            width: parent.width
            height: 76
            color: Theme.surface
            Text {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                text: root.web ? root.web.url.toString() : ""
                width: parent.width - 130
                elide: Text.ElideMiddle
                color: Theme.muted
                font.family: Theme.bodyFont
                font.pixelSize: Theme.textSmall
            }
            IconButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Close page")
                iconName: "close"
                onClicked: root.web.close()
            }
        }
    }
}
