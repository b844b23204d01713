// The host's window: the widget in the chosen family and appearance, as the home or lock screen shows
// it, with the gallery's name and description of the widget below.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

Window {
    id: window

    required property string family
    required property bool dark
    required property int widgetDirection

    title: qsTr("Widgets")
    width: 420
    height: 844
    visible: true
    color: host.systemBackground(dark)
    Material.theme: dark ? Material.Dark : Material.Light

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ComboBox {
                objectName: "familyChoice"
                Layout.fillWidth: true
                model: host.families
                currentIndex: Math.max(0, host.families.indexOf(window.family))
                onActivated: index => window.family = host.families[index]
            }
            Switch {
                objectName: "darkChoice"
                text: qsTr("Dark")
                checked: window.dark
                onToggled: window.dark = checked
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            WidgetFrame {
                anchors.centerIn: parent
                content: host.content
                entryValue: host.entry
                family: window.family
                colorScheme: window.dark ? "dark" : "light"
                now: host.now
                frameSize: host.familySize(window.family)
                layoutDirection: window.widgetDirection
                backdrop: window.color
            }
        }

        Label {
            Layout.fillWidth: true
            text: host.displayName
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            Layout.fillWidth: true
            text: host.description
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
