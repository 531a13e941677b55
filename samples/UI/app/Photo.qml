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
    ProgressBar {
        objectName: "progress"
        anchors { left: caption.left; right: caption.right; bottom: caption.top; margins: 16 }
    }
    Rectangle {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        height: 64
        radius: 12
        color: Theme.paper

        Label {
            id: title
            objectName: "title"
            anchors { left: parent.left; right: likes.left; margins: 20 }
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.smallSize
        }
        Label {
            id: likes

            property int num

            objectName: "likes"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            text: "♥ " + num
            color: Theme.cinnabar
            font.pixelSize: Theme.captionSize
        }
    }
}
