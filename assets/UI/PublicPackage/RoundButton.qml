import QtQuick
import Orbicard

// A disc with a glyph, or with a picture that code can swap, and a caption if wanted.
// As it comes, it is for use over the camera.
Button {
    id: button

    property alias glyph: mark.name
    property alias icon: picture.url
    property alias text: caption.text
    property alias fill: disc.color
    property color tint: Theme.white
    property color captionColor: tint
    property real diameter: Theme.touch

    label: text
    width: diameter
    height: diameter + (text ? caption.height + 4 : 0)

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.diameter
        height: width
        radius: width / 2
        color: Theme.smoke

        Glyph {
            id: mark
            anchors.centerIn: parent
            visible: picture.empty
            size: button.diameter / 2
            color: button.tint
        }
        Picture {
            id: picture
            objectName: "icon"
            anchors.fill: mark
            fit: Picture.Contain
        }
    }
    Label {
        id: caption
        objectName: "title"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        color: button.captionColor
        font.pixelSize: Theme.captionSize
        // Keeps white text legible over a bright picture.
        style: color.hslLightness > 0.9 ? Text.Outline : Text.Normal
        styleColor: "#40000000"
    }
}
