// The application window: phone-sized on the desktop.
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Vintari"

    Label {
        anchors.centerIn: parent
        text: "Vintari"
        font.pixelSize: 32
    }
}
