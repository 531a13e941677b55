import QtQuick

// One line in the title face.
Label {
    font.family: Theme.serif
    font.pixelSize: Theme.titleSize
    font.bold: true
}
