import QtQuick
import PublicPackage

// A white panel under a glyph and a caption.
Rectangle {
    property alias glyph: mark.name
    property alias caption: heading.text
    readonly property int contentTop: 92

    radius: Theme.radius
    color: Theme.card
    border { width: Theme.hairline; color: Theme.line }

    Glyph {
        id: mark
        x: Theme.margin
        anchors.verticalCenter: heading.verticalCenter
        size: 36
        color: Theme.teal
    }
    Heading {
        id: heading
        x: Theme.margin + 52
        y: Theme.gap
    }
}
