import QtQuick

// A group of `Skeleton` shapes that breathes while it is on screen.
Item {
    id: veil

    // The name by which code finds its transition.
    property alias motionName: motion.objectName

    clip: true

    Motion {
        id: motion
        playing: true

        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: veil; property: "opacity"; from: 1; to: 0.45; duration: Theme.slow; easing.type: Easing.InOutSine }
            NumberAnimation { target: veil; property: "opacity"; to: 1; duration: Theme.slow; easing.type: Easing.InOutSine }
        }
    }
}
