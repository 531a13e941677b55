import QtQuick
import PublicPackage

Page {
    color: "blue"

    SceneSlot { x: 100; y: 100 }
    Rectangle { width: parent.width; height: 200; color: "lime" }
}
