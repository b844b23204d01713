// Content made for a key that, when the key changes, slides in a quarter of the width while fading in, as
// the content of the old key slides out the other way with a shorter fade. A larger key comes from the
// side the reading goes on to (the right, the left in right-to-left layouts), a smaller one from the
// other side. Every move uses the standard curve. Content that follows an empty key (nothing known yet, as
// while the screen is made) takes its place at once, with no move.
import QtQuick

Item {
    id: root

    // A number or a text (an ISO date) compared with < and >.
    property var key
    // Makes the content; it declares `required property var key` and fills its parent.
    property Component content
    property int slideDuration: 280
    property int fadeInDuration: 280
    property int fadeOutDuration: 140

    property Item _shown: null
    // Content is made once every property has its first value.
    property bool _ready: false

    implicitWidth: _shown ? _shown.implicitWidth : 0
    implicitHeight: _shown ? _shown.implicitHeight : 0
    clip: true

    onKeyChanged: _show()
    onContentChanged: _show()
    Component.onCompleted: {
        _ready = true
        _show()
    }

    function _show() {
        if (!root._ready || !root.content || (root._shown && root._shown.key === root.key))
            return
        const old = root._shown
        const reading = root.LayoutMirroring.enabled ? -1 : 1
        const direction = old ? (root.key > old.key ? 1 : -1) * reading : 0
        const slot = slotComponent.createObject(root, { key: root.key })
        root._shown = slot
        if (!old)
            return
        if (old.key === "" || old.key === undefined || old.key === null) {
            old.visible = false
            old.destroy()
            return
        }
        slot.enter(direction)
        old.leave(-direction)
    }

    component Slot: Item {
        id: slot
        required property var key
        readonly property Item body: children.length > 0 ? children[0] : null
        property bool leaving: false

        function enter(direction) {
            moves.from = direction * root.width / 4
            moves.to = 0
            fade.from = 0
            fade.to = 1
            fade.duration = root.fadeInDuration
            motion.start()
        }

        function leave(direction) {
            leaving = true
            motion.stop()
            // From wherever its own entrance had got to.
            moves.from = x
            moves.to = direction * root.width / 4
            fade.from = opacity
            fade.to = 0
            fade.duration = root.fadeOutDuration
            motion.start()
        }

        width: root.width
        height: root.height
        implicitWidth: body ? body.implicitWidth : 0
        implicitHeight: body ? body.implicitHeight : 0

        Component.onCompleted: root.content.createObject(slot, { key: slot.key })

        ParallelAnimation {
            id: motion
            NumberAnimation {
                id: moves
                target: slot
                property: "x"
                duration: root.slideDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
            }
            NumberAnimation {
                id: fade
                target: slot
                property: "opacity"
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
            }
            onFinished: if (slot.leaving) slot.destroy()
        }
    }

    Component {
        id: slotComponent
        Slot {}
    }
}
