import QtQuick

// What a list's header and footer share: a glyph or a spinner beside a short text.
Item {
    id: notice

    property bool busy
    property alias glyph: mark.name
    property alias glyphRotation: mark.rotation
    property alias caption: label.text

    height: 96
    clip: true

    Item {
        anchors.centerIn: parent
        width: label.x + label.width
        height: 36
        opacity: Math.min(notice.height / 56, 1)

        Glyph {
            id: mark
            visible: !notice.busy
            size: 36
            color: Theme.teal
            Behavior on rotation {
                enabled: notice.visible
                NumberAnimation { duration: Theme.quick }
            }
        }
        Spinner {
            visible: notice.busy
            size: 36
        }
        Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            x: 52
            color: Theme.quiet
            font.pixelSize: Theme.smallSize
        }
    }
}
