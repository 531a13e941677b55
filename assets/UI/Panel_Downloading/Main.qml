import QtQuick
import PublicPackage

Item {
    Rectangle {
        anchors.centerIn: parent
        width: 264
        height: 248
        radius: 36
        color: Theme.paper

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            size: Theme.touch
            playing: false
            motionName: "Rotate"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 164
            text: "请稍候…"
            color: Theme.quiet
        }
    }
}
