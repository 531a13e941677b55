import QtQuick

// A round check mark that a tap flips.
IconButton {
    selectable: true
    glyph: selected ? "check_circle" : "radio_button_unchecked"
    glyphSize: 40
    tint: selected ? Theme.teal : Theme.quiet
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected
}
