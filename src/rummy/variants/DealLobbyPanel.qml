import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Variants

// The table list's deal rummy panel: the deal lobby's choices over the list.
PopupPanel {
    id: root
    required property DealRoundManager manager
    required property var panels
    title: qsTr("Deal Rummy")
    shown: true
    panelWidth: 1000
    panelHeight: 600
    onFinished: panels.close()

    DealLobbyBoard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -10
        framed: false
        manager: root.manager
    }
}
