import QtQuick

// A row of a settings list: glyph, text and an arrow over a hairline.
Button {
    id: row

    property alias text: title.text
    property alias glyph: mark.name
    property alias tint: title.color
    property alias hasArrow: arrow.visible
    property alias hasLine: line.visible

    label: text
    height: 104

    Glyph {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        color: Qt.colorEqual(row.tint, Theme.ink) ? Theme.teal : row.tint
    }
    Label {
        id: title
        objectName: "title"
        anchors { left: parent.left; right: arrow.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: row.glyph ? mark.width + Theme.gap : 0
    }
    Glyph {
        id: arrow
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        size: 40
        color: Theme.faint
    }
    Rectangle {
        id: line
        anchors { left: title.left; right: parent.right; bottom: parent.bottom }
        height: Theme.hairline
        color: Theme.line
    }
}
