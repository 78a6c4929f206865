import QtQuick
import Cardroom.Ui

// The KYC review state in its colour: white pending, green approved, red rejected.
Text {
    required property string status
    required property string kind
    // Only the state, without a rejection's reason.
    property bool brief: false
    text: brief ? status.split(":")[0] : status
    textFormat: Text.PlainText
    color: kind === "approved" ? "#43E09B" : kind === "rejected" ? "#FF7A8A" : Theme.text
    font.family: Theme.bodyFont
    font.pixelSize: Theme.textBody
    font.weight: Font.Bold
    elide: Text.ElideRight
    Accessible.name: qsTr("KYC status %1").arg(status)
}
