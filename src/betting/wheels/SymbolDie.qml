import QtQuick
import Cardroom.Ui

// A die of Jhandi Munda showing one of its six faces (1 heart, 2 spade,
// 3 diamond, 4 club, 5 face, 6 flag).
Rectangle {
    id: die
    property int face: 1
    readonly property var icons: ["", "heart", "spade", "diamond", "club", "crown", "flag"]
    width: 40
    height: 40
    radius: width * 0.2
    border.color: "#C9C2E6"
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: "white" }
        GradientStop { position: 1; color: "#DCD6F0" }
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Die shows %1").arg(icons[face] || "")
    Icon {
        anchors.centerIn: parent
        width: parent.width * 0.7
        height: width
        name: die.icons[die.face] || ""
    }
}
