// A back gesture hook: this platform has no system back gesture, so it draws nothing and does nothing.
// Pages hand it their back handler all the same.
import QtQuick

QtObject {
    property bool enabled: true
    property var onBack: null
}
