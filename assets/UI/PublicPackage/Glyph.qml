import QtQuick

// A Material icon by its name, such as "search".
Text {
    property string name
    property real size: Theme.iconSize

    width: size
    height: size
    text: name
    color: Theme.ink
    font.family: Theme.icons
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
