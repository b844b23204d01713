// The floating bar of tabs over the bottom of the screen: schedule, navigator (while it is available),
// the centre action the user chose, and the menu. A long press on the centre tab asks for the choice.
import QtQuick
import Vintari

Rectangle {
    id: root

    // An AppTab.
    property int current: AppTab.SCHEDULE
    // The entry name of a centre action.
    property string centerAction: "TEACHER"
    property bool showNavigator: false
    // Called with the AppTab tapped, the current one included.
    property var onSelect: null
    // Called on a long press of the centre tab.
    property var onCenterLongPress: null

    readonly property var strings: LocalStrings.strings
    readonly property var centerInfo: CenterActions.centerInfo(centerAction, strings)
    readonly property var tabs: [
        { tab: AppTab.SCHEDULE, name: "scheduleTab", shown: true, icon: Res.drawable.ms_calendar_month,
          iconSelected: Res.drawable.ms_calendar_month_fill, label: strings.text("tabSchedule") },
        { tab: AppTab.NAVIGATOR, name: "navigatorTab", shown: showNavigator, icon: Res.drawable.ms_map,
          iconSelected: Res.drawable.ms_map_fill, label: strings.text("tabNavigator") },
        { tab: AppTab.CENTER, name: "centerTab", shown: true, icon: centerInfo.icon, iconSelected: centerInfo.iconSelected,
          label: centerInfo.label },
        { tab: AppTab.MENU, name: "menuTab", shown: true, icon: Res.drawable.ms_menu, iconSelected: Res.drawable.ms_menu,
          label: strings.settingsTitle }
    ].filter(item => item.shown)

    implicitHeight: 64
    radius: 32
    color: Theme.colorScheme.surface
    border.width: 1
    border.color: Qt.rgba(Theme.colorScheme.outlineVariant.r, Theme.colorScheme.outlineVariant.g,
                          Theme.colorScheme.outlineVariant.b, 0.7 * Theme.colorScheme.outlineVariant.a)
    ElevationShadow {
        elevation: 8
        radius: root.radius
    }

    Accessible.role: Accessible.PageTabList

    Row {
        id: row
        objectName: "bottomBarRow"
        x: 8
        width: root.width - 16
        anchors.verticalCenter: parent.verticalCenter
        // The first tab at the start, the last at the end, equal space between.
        spacing: root.tabs.length > 1 ? Math.max(0, (width - tabsWidth) / (root.tabs.length - 1)) : 0

        property real tabsWidth: {
            let sum = 0
            for (let i = 0; i < tabRepeater.count; ++i) {
                const item = tabRepeater.itemAt(i)
                if (item)
                    sum += item.width
            }
            return sum
        }

        Repeater {
            id: tabRepeater
            model: root.tabs

            TabItem {
                required property var modelData
                objectName: modelData.name
                icon: modelData.icon
                iconSelected: modelData.iconSelected
                label: modelData.label
                selected: root.current === modelData.tab
                onClick: () => {
                    if (typeof root.onSelect === "function")
                        root.onSelect(modelData.tab)
                }
                onLongClick: modelData.tab === AppTab.CENTER
                             ? () => {
                                   if (typeof root.onCenterLongPress === "function")
                                       root.onCenterLongPress()
                               }
                             : null
            }
        }
    }
}
