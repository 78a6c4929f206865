import QtQuick

// An icon from the app's set, drawn sharp at the screen's pixel ratio.
Image {
    property string name
    source: name ? "qrc:/icons/" + name + ".svg" : ""
    sourceSize.width: width * Screen.devicePixelRatio
    sourceSize.height: height * Screen.devicePixelRatio
    fillMode: Image.PreserveAspectFit
    smooth: true
}
