import QtQuick
import QtQuick.Controls.Basic

// One tab of a row of choices, drawn by its user. A screen reader hears a page
// tab and whether it is the chosen one. The owner decides that; a tap only
// asks, so the tab keeps no checked state of its own.
TabButton {
    property bool chosen: false
    checkable: false
    padding: 0
    background: null
    contentItem: Item {}
    Accessible.selected: chosen
}
