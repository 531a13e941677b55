import QtQuick
import PublicPackage

// One tier of the cache: how much it holds, its limit, and its two collections.
Card {
    id: card

    // "memory" or "disk", from which the names of its controls are made.
    property string tier
    property alias largestLimit: limit.maximum
    readonly property real innerWidth: width - 2 * Theme.margin

    height: 344

    Label {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: Theme.margin
        text: "上限 " + Math.round(limit.value) + " MiB"
        color: Theme.teal
        font.pixelSize: Theme.smallSize
    }
    Label {
        objectName: card.tier + "_info"
        x: Theme.margin
        y: card.contentTop
        width: card.innerWidth
        color: Theme.quiet
        font.pixelSize: Theme.smallSize
    }
    Slider {
        id: limit
        objectName: "slider_" + card.tier
        label: card.caption + "上限"
        x: Theme.margin + Theme.grid
        y: 132
        width: card.innerWidth - 2 * Theme.grid
    }
    Row {
        x: Theme.margin
        y: 228
        spacing: Theme.gap

        TextButton {
            objectName: card.tier + "_gc"
            width: (card.innerWidth - Theme.gap) / 2
            kind: TextButton.Secondary
            glyph: "autorenew"
            text: "回收"
        }
        TextButton {
            objectName: "clear_" + card.tier
            width: (card.innerWidth - Theme.gap) / 2
            kind: TextButton.Secondary
            tint: Theme.cinnabar
            glyph: "delete_outline"
            text: "清空"
        }
    }
}
