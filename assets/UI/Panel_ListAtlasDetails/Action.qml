import QtQuick
import PublicPackage

// A captioned glyph in an `ActionBar`.
RoundButton {
    y: 2 * Theme.grid
    diameter: 80
    width: Theme.touch
    fill: Theme.mist
    tint: Theme.teal
    captionColor: Theme.quiet
}
