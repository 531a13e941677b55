import QtQuick

// A ring of dots that turns while it is on screen and `playing`.
Item {
    id: spinner

    property real size: 48
    property color tint: Theme.teal
    property alias playing: motion.playing
    // The name by which code finds its transition.
    property alias motionName: motion.objectName

    width: size
    height: size

    Item {
        id: ring
        anchors.fill: parent

        Repeater {
            model: 8

            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 4

                x: spinner.size * (0.5 + 0.4 * Math.sin(angle)) - width / 2
                y: spinner.size * (0.5 - 0.4 * Math.cos(angle)) - width / 2
                width: spinner.size * (0.11 + index * 0.013)
                height: width
                radius: width / 2
                color: spinner.tint
                opacity: (index + 1) / 8
            }
        }
    }
    Motion {
        id: motion
        playing: true

        NumberAnimation {
            target: ring
            property: "rotation"
            from: 0
            to: 360
            duration: Theme.slow
            loops: Animation.Infinite
        }
    }
}
