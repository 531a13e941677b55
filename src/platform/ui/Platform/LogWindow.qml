import QtQuick

// The latest log lines, newest at the bottom, clear of the bars at the screen's edges.
Rectangle {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    anchors { margins: 16; bottomMargin: 176 }
    height: parent.height * 0.36
    radius: 16
    color: "#D0101817"

    Item {
        anchors { fill: parent; margins: 16 }
        clip: true

        Text {
            objectName: "lines"
            property string markup
            anchors.bottom: parent.bottom
            width: parent.width
            color: "#E6EFEC"
            font { family: "Noto Sans Mono CJK SC"; pixelSize: 20 }
            textFormat: Text.StyledText
            wrapMode: Text.WrapAnywhere
        }
    }
}
