import QtQuick
import PublicPackage

// The content's controls on a dark band, which "ButtonPopUp" at its end folds away.
// The scan screen, the image viewer and the 3D preview each fill it with `Tool`s.
Rectangle {
    id: strip

    property bool open
    property real unfolded: open ? 1 : 0
    default property alias tools: row.data

    // It folds towards its right end, so that the handle stays under the finger.
    x: (parent.width + row.width + handle.width + Theme.grid) / 2 - width
    width: handle.width + unfolded * (row.width + Theme.grid)
    height: 128
    radius: 36
    color: Theme.smoke
    clip: true

    Behavior on unfolded {
        enabled: strip.visible
        NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad }
    }

    Row {
        id: row
        anchors.right: handle.left
        opacity: strip.open ? 1 : 0
        enabled: strip.open
    }
    IconButton {
        id: handle
        objectName: "ButtonPopUp"
        anchors.right: parent.right
        height: parent.height
        label: strip.open ? "收起" : "展开"
        glyph: strip.open ? "chevron_right" : "tune"
        tint: Theme.white
    }
}
