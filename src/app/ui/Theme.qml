pragma Singleton
import QtQuick

// The one palette, type scale and motion timing of the app.
QtObject {
    readonly property color night: "#0C0920"
    readonly property color nightTop: "#241A52"
    readonly property color surface: "#1B1340"
    readonly property color raised: "#2A2055"
    readonly property color line: "#4A3C8A"
    readonly property color text: "#F4F1FF"
    readonly property color muted: "#B3A9DC"
    readonly property color goldLight: "#FFD66B"
    readonly property color gold: "#E89A1C"
    readonly property color goldText: "#FFD66B"
    readonly property color feltLight: "#149468"
    readonly property color felt: "#06402F"
    readonly property color blue: "#2E8BFF"
    readonly property color green: "#16A56B"
    readonly property color red: "#E23D55"
    readonly property color violet: "#8A4DFF"
    readonly property color ink: "#1A1030"

    readonly property string bodyFont: "Inter"
    readonly property string titleFont: "League Spartan"

    readonly property int textSmall: 16
    readonly property int textBody: 20
    readonly property int textLarge: 24
    readonly property int textTitle: 34

    readonly property int hit: 72
    readonly property int radius: 22
    readonly property int gap: 20

    readonly property int popupOpen: 300
    readonly property int popupClose: 200
}
