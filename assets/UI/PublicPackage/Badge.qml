import QtQuick

// A small tag, such as "3D" on a cover.
Rectangle {
    property alias caption: text.text
    property alias tint: text.color

    implicitWidth: text.implicitWidth + 28
    implicitHeight: 40
    radius: height / 2
    color: Theme.smoke

    Label {
        id: text
        anchors.centerIn: parent
        color: Theme.white
        font.pixelSize: Theme.captionSize
    }
}
