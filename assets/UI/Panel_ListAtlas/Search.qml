import QtQuick
import Orbicard
import PublicPackage

Blocker {
    color: Theme.paper

    TextField {
        id: field
        objectName: "InputFind"
        anchors { left: parent.left; right: cancel.left; top: parent.top }
        anchors { margins: Theme.margin; rightMargin: Theme.grid }
        glyph: "search"
        hint: "搜索图录名称"
        rightPadding: Theme.touch
    }
    IconButton {
        objectName: "ButtonDeletInput"
        anchors { right: field.right; verticalCenter: field.verticalCenter }
        visible: field.text !== ""
        label: "清空"
        glyph: "cancel"
        glyphSize: 36
        tint: Theme.faint
    }
    TextButton {
        id: cancel
        objectName: "ButtonDelel"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: field.verticalCenter }
        kind: TextButton.Plain
        text: "取消"
    }
    List {
        id: matches
        objectName: "ListFind"
        anchors { top: field.bottom; topMargin: Theme.grid; bottom: parent.bottom }
        width: parent.width
        padding: Theme.margin
        topPadding: 0

        delegate: Button {
            height: 104
            label: name.text

            Note { objectName: "title" }
            Glyph {
                id: mark
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.gap
                name: "auto_stories"
                size: 40
                color: Theme.teal
            }
            Label {
                id: name
                objectName: "num"
                anchors { left: mark.right; right: parent.right; margins: Theme.gap }
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                anchors { left: name.left; right: parent.right; bottom: parent.bottom }
                height: Theme.hairline
                color: Theme.line
            }
        }
    }
    EmptyView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.28
        visible: matches.count === 0
        glyph: "search"
        text: "输入图录名称中的字词来查找"
    }
}
