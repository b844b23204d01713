// A share list (device kinds or sources): each entry with its count and its part of the total.
import QtQuick
import Vintari

Item {
    id: root

    // A ShareCardModel.
    required property var card

    implicitHeight: card.available ? frame.implicitHeight : notice.implicitHeight

    Unavailable {
        id: notice
        width: root.width
        visible: !root.card.available
    }

    RatingCard {
        id: frame
        width: root.width
        visible: root.card.available

        Repeater {
            model: root.card.rows

            RatingRow {
                required property var modelData
                objectName: "shareRow"
                row: modelData
            }
        }
    }
}
