import QtQuick
import Orbicard
import PublicPackage

// The white strip along the bottom that holds a screen's actions.
Blocker {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 144
    color: Theme.card

    Rectangle { width: parent.width; height: Theme.hairline; color: Theme.line }
}
