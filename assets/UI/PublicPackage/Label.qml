import QtQuick

// One line of plain text, elided when it is given a width.
Text {
    color: Theme.ink
    font.family: Theme.sans
    font.pixelSize: Theme.textSize
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
}
