import QtQuick

// The reference: an empty window of the canvas size.
Item {
    width: 1280
    height: 720
}
