import QtQuick

// A pill with a text and, if wanted, a glyph before it.
Button {
    id: button

    enum Kind { Primary, Secondary, Plain, Danger, OverPicture }

    property int kind: TextButton.Primary
    property alias text: title.text
    property alias glyph: mark.name
    property alias fontSize: title.font.pixelSize
    property color fill: [Theme.teal, Theme.mist, "transparent", Theme.cinnabar, Theme.smoke][kind]
    property color tint: kind === TextButton.Secondary || kind === TextButton.Plain ? Theme.teal
                                                                                    : Theme.white
    readonly property real glyphRoom: glyph ? mark.width + 12 : 0

    label: text
    implicitWidth: title.implicitWidth + glyphRoom + (kind === TextButton.Plain ? 32 : 80)
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.fill
    }
    Glyph {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        x: title.x - button.glyphRoom
        size: 36
        color: button.tint
    }
    Label {
        id: title
        objectName: "title"
        anchors.verticalCenter: parent.verticalCenter
        x: (button.width - width + button.glyphRoom) / 2
        width: Math.min(implicitWidth, button.width - button.glyphRoom - Theme.gap)
        color: button.tint
    }
}
