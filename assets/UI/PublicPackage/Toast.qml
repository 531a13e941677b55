import QtQuick

// A short message on a dark pill, centred across its parent. It takes no input.
Rectangle {
    id: toast

    property alias text: message.text
    property alias glyph: mark.name
    readonly property real glyphRoom: glyph ? mark.width + 16 : 0

    anchors.horizontalCenter: parent.horizontalCenter
    width: message.width + glyphRoom + 80
    height: Math.max(message.height + 40, Theme.touch)
    radius: Theme.touch / 2
    color: Qt.alpha(Theme.ink, 0.92)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Glyph {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        x: 36
        size: 36
        color: Theme.deepMist
    }
    Label {
        id: message
        anchors.verticalCenter: parent.verticalCenter
        x: 38 + toast.glyphRoom
        width: Math.min(implicitWidth, 540)
        color: Theme.white
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
}
