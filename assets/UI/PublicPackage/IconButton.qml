import QtQuick

// A bare glyph with a full-size touch target.
Button {
    property alias glyph: mark.name
    property alias glyphSize: mark.size
    property alias tint: mark.color

    width: Theme.touch
    height: Theme.touch

    Glyph {
        id: mark
        anchors.centerIn: parent
    }
}
