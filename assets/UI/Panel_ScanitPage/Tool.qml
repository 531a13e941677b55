import QtQuick
import PublicPackage

// A captioned glyph in a `ControlStrip`.
RoundButton {
    width: 96
    height: 114
    diameter: 92
    fill: "transparent"
}
