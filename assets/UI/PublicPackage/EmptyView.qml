import QtQuick
import Orbicard

// What stands where there is nothing to show: hills in the mist, an icon and one helpful line.
Item {
    property alias glyph: mark.name
    property alias text: line.text

    width: 600
    height: line.y + line.height

    Picture {
        id: hills
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        height: 210
        url: "ui://PublicPackage/Hills"
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: hills.bottom }
        width: 112
        height: width
        radius: width / 2
        color: Theme.card
        border { width: Theme.hairline; color: Theme.mist }

        Glyph {
            id: mark
            anchors.centerIn: parent
            name: "inbox"
            size: 52
            color: Theme.teal
        }
    }
    Paragraph {
        id: line
        y: hills.height + Theme.gap
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
}
