// The pages of the history: one page per back-stack entry, covered pages kept alive, each made from the
// component that `graph` gives its entry (a placeholder that names the destination without a graph), with
// the values the graph gives it. A page component may also declare `entry` (its NavEntry), `shell`
// (whatever the host was given) and `isCurrent` (whether its entry is the current one); all of them are
// set when it is made, so they must not be required properties.
// Pages slide across the full width and fade, forward towards the start edge, back towards the end.
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    id: host

    required property NavController controller
    // The destinations (a NavGraph): component(routeType), parameters(entry), draws(routeType),
    // pageMade(entry) and overlay(routeType), a component shown over the page or null.
    property var graph: null
    property var shell: null

    // The ids of the entries the stack view shows, bottom first.
    property var shownIds: []

    function pageProperties(entry) {
        return { entry: entry, routeType: entry.routeType }
    }

    // Several pages pushed at once (a restored tab) are made only when they are reached, and the stack
    // view answers null for a page not made yet unless asked with ForceLoad: a pop to null would unwind
    // to the bottom.
    function sync() {
        const entries = controller.entries
        let common = 0
        while (common < shownIds.length && common < entries.length && shownIds[common] === entries[common].id)
            ++common
        const added = []
        for (let i = common; i < entries.length; ++i)
            added.push(page, pageProperties(entries[i]))
        const operation = shownIds.length === 0 ? StackView.Immediate
                        : controller.lastChangeWentBack ? StackView.PopTransition : StackView.PushTransition
        if (entries.length === 0)
            stack.clear(operation)
        else if (common === shownIds.length)
            stack.push(added, operation)
        else if (common === entries.length)
            stack.pop(stack.get(common - 1, StackView.ForceLoad), operation)
        else
            stack.replace(common === 0 ? null : stack.get(common, StackView.ForceLoad), added, operation)
        shownIds = entries.map(entry => entry.id)
    }

    Connections {
        target: host.controller
        function onBackStackChanged() { host.sync() }
    }
    Component.onCompleted: sync()

    Component {
        id: page

        Item {
            id: pageItem
            objectName: "navPage"

            // The entry goes away after the page leaves the stack, so the type is read once.
            property var entry
            property string routeType
            readonly property bool isCurrent: entry !== null && host.controller.currentEntry === entry

            Component.onCompleted: if (host.graph) host.graph.pageMade(entry)

            Loader {
                id: content
                anchors.fill: parent
                active: !host.graph || host.graph.draws(pageItem.routeType)
                sourceComponent: host.graph ? host.graph.component(pageItem.routeType) : placeholder
                onLoaded: {
                    if ("entry" in item)
                        item.entry = pageItem.entry
                    if ("shell" in item)
                        item.shell = host.shell
                    if ("isCurrent" in item)
                        item.isCurrent = Qt.binding(() => pageItem.isCurrent)
                    if (!host.graph)
                        return
                    const parameters = host.graph.parameters(pageItem.entry)
                    for (const name in parameters)
                        if (name in item)
                            item[name] = Qt.binding(parameters[name])
                }
            }

            Loader {
                anchors.fill: parent
                sourceComponent: host.graph ? host.graph.overlay(pageItem.routeType) : null
                onLoaded: item.entry = pageItem.entry
            }
        }
    }

    Component {
        id: placeholder
        PlaceholderScreen {}
    }

    StackView {
        id: stack
        anchors.fill: parent
        clip: true

        // The start edge is the left one, unless the layout is mirrored.
        readonly property real startward: host.LayoutMirroring.enabled ? 1 : -1
        readonly property int duration: 300
        readonly property var easingCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]

        pushEnter: Transition {
            NumberAnimation { property: "x"; from: -stack.startward * stack.width; to: 0; duration: stack.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: stack.easingCurve }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: stack.easingCurve }
        }
        pushExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: stack.startward * stack.width; duration: stack.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: stack.easingCurve }
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: stack.easingCurve }
        }
        popEnter: Transition {
            NumberAnimation { property: "x"; from: stack.startward * stack.width; to: 0; duration: stack.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: stack.easingCurve }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: stack.easingCurve }
        }
        popExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: -stack.startward * stack.width; duration: stack.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: stack.easingCurve }
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: stack.easingCurve }
        }
        replaceEnter: pushEnter
        replaceExit: pushExit
    }
}
