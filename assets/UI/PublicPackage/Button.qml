import QtQuick
import Orbicard

// Anything that can be tapped, with no look of its own but dimming. List items are made from it.
PressArea {
    // What a screen reader calls it.
    property string label
    property bool dims: true

    opacity: !enabled ? Theme.disabledOpacity : pressed && dims ? Theme.pressedOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: tap()
}
