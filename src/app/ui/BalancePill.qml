import QtQuick

// The coin and the balance text, as the header shows them.
Rectangle {
    id: root
    property string amount
    implicitWidth: row.implicitWidth + 36
    implicitHeight: 60
    radius: height / 2
    color: "#160F36"
    border.color: Theme.line
    border.width: 2
    Accessible.name: qsTr("Balance %1").arg(amount)
    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: 14
        spacing: 12
        Icon { name: "coin"; width: 38; height: 38; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: root.amount
            color: Theme.goldText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
