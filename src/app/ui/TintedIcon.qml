import QtQuick
import Qt5Compat.GraphicalEffects

// A single-colour line icon in the given colour.
Item {
    id: root
    property string name
    property color color: Theme.text
    Icon {
        id: glyph
        anchors.fill: parent
        name: root.name
        visible: false
    }
    ColorOverlay {
        anchors.fill: parent
        source: glyph
        color: root.color
    }
}
