import QtQuick

// A back button and a centred heading along the top of its parent. Further buttons are children.
Item {
    id: bar

    property alias heading: title.text
    // The names by which code finds the two; without a name there is no back button.
    property alias headingName: title.objectName
    property string backName: "ButtonBack"
    property alias backGlyph: back.glyph
    property color tint: Theme.ink

    anchors { left: parent.left; right: parent.right }
    height: Theme.titleBarHeight

    IconButton {
        id: back
        objectName: bar.backName
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.grid
        visible: bar.backName !== ""
        label: "返回"
        glyph: "arrow_back_ios_new"
        glyphSize: 38
        tint: bar.tint
    }
    Heading {
        id: title
        anchors.centerIn: parent
        width: parent.width - 2 * (Theme.touch + Theme.gap)
        horizontalAlignment: Text.AlignHCenter
        color: bar.tint
    }
}
