// A centred spinner for the space it is given; while the timetable site is taken to be down it also
// says that the data comes from the reserve server.
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    id: root

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 24
        width: root.width - 48
        spacing: 16

        BusyIndicator {
            objectName: "loadingSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
        }

        Text {
            objectName: "loadingReserveText"
            width: parent.width
            visible: AppDependencies.veltDown
            text: LocalStrings.strings.text("veltDownLoadingReserve")
            font: Theme.typography.bodyMedium.font
            lineHeight: Theme.typography.bodyMedium.lineHeight
            lineHeightMode: Text.FixedHeight
            color: Theme.colorScheme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
