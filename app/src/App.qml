// The application's root view, in the root theme. Until the tab shell arrives (issue 26) it is a plain
// page with the product's name.
import QtQuick
import QtQuick.Controls
import Vintari

VintariTheme {
    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background

        Label {
            objectName: "productName"
            anchors.centerIn: parent
            text: "Vintari"
            color: Theme.colorScheme.onBackground
            font: Theme.typography.headlineMedium.font
        }
    }
}
