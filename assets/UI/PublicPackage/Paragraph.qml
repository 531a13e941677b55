import QtQuick

// Plain text that wraps. Give it a width; its height follows, up to any `maximumLineCount`.
Text {
    color: Theme.quiet
    font.family: Theme.sans
    font.pixelSize: Theme.textSize
    textFormat: Text.PlainText
    elide: Text.ElideRight
    wrapMode: Text.Wrap
    lineHeight: 1.12
}
