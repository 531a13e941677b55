import QtQuick

// A line whose text, when code sets it, may hold "[color=#RRGGBB]…[/color]".
Label {
    property string markup

    textFormat: Text.StyledText
}
