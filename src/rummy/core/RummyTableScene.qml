import QtQuick
import Cardroom.Ui
import Cardroom.Rummy.Core

Item {
    required property CachetaConnection manager
}
