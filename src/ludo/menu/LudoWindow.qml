import QtQuick
import Cardroom.Ui

// A window of the ludo menu: the shell's popup, sized for a portrait screen.
PopupPanel {
    panelWidth: 660
    panelHeight: 900
}
