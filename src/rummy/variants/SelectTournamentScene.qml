import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Variants

// "Select Tournament": the tournaments on offer, their info and winners.
Item {
    id: root
    required property TournamnetHandler manager

    Backdrop { anchors.fill: parent }

    Row {
        x: 24
        y: 12
        spacing: 14
        IconButton {
            label: qsTr("Back")
            iconName: "back"
            onClicked: { Shell.click(); root.manager.OnCloseTournamtes() }
        }
        Icon { width: 48; height: 48; name: "trophy"; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Rummy Tournaments")
            color: Theme.text
            font.family: Theme.titleFont
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }

    ListView {
        id: list
        x: 40
        y: 96
        width: 1200
        height: parent.height - 110
        spacing: 16
        clip: true
        model: root.manager.rows
        delegate: TournamentRowView {
            id: rowView
            required property var modelData
            required property int index
            row: modelData
            // Each fresh list slides in, row after row.
            opacity: 0
            Component.onCompleted: enter.start()
            SequentialAnimation {
                id: enter
                PauseAnimation { duration: index * 60 }
                NumberAnimation { target: rowView; property: "opacity"; to: 1; duration: 220 }
            }
        }
    }
    Text {
        anchors.centerIn: list
        visible: list.count === 0
        text: qsTr("No tournaments right now")
        color: Theme.muted
        font.family: Theme.bodyFont
        font.pixelSize: Theme.textLarge
    }

    TournamentInfoPanel { manager: root.manager }
    TournamentWinnersPanel { manager: root.manager }
}
