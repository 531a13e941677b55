import QtQuick
import Orbicard

// The root of a screen: it fills its window, and no input passes through it.
// Over the camera, make its `color` "transparent".
Blocker {
    color: Theme.paper
}
