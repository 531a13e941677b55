import QtQuick
import Orbicard
import PublicPackage

// An item of the photo list; code gives it the height of its photo's proportions.
Button {
    height: width
    label: title.text

    Picture {
        objectName: "icon"
        anchors.fill: parent
        radius: Theme.radius
        url: "ui://PublicPackage/Placeholder"
    }
    Rectangle {
        anchors { fill: title; leftMargin: -16; rightMargin: -16; topMargin: -6; bottomMargin: -6 }
        visible: title.text !== ""
        radius: height / 2
        color: Theme.smoke
    }
    Label {
        id: title
        objectName: "title"
        x: Theme.margin
        y: Theme.gap
        width: Math.min(implicitWidth, likes.x - x - Theme.gap)
        color: Theme.white
        font.pixelSize: Theme.smallSize
    }
    Badge {
        id: likes

        property int num

        objectName: "likes"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: title.verticalCenter }
        caption: "♥ " + num
    }
    ProgressBar {
        objectName: "progress"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.margins: Theme.margin
    }
}
