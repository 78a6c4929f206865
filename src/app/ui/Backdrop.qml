import QtQuick

// The night sky behind every screen: deep violet above, near black below.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.nightTop }
        GradientStop { position: 0.55; color: "#140E33" }
        GradientStop { position: 1.0; color: Theme.night }
    }
}
