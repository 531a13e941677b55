import QtQuick

// An animation that code plays by name. It moves only while this item is on screen, so put it
// inside the group that it animates: off screen, an endless one waits and any other skips to its end.
Item {
    id: motion

    readonly property string widgetRole: "Transition"
    default property Animation animation
    property bool playing
    readonly property bool onScreen: visible && Window.window !== null

    function play() {
        animation.stop()
        playing = true
        follow()
    }

    function stop() {
        playing = false
    }

    function follow() {
        if (!animation)
            return
        if (playing && onScreen) {
            animation.start()
        } else if (animation.loops < 0) {
            animation.stop()
        } else {
            if (playing)
                animation.start()
            animation.complete()
            playing = false
        }
    }

    onPlayingChanged: follow()
    onOnScreenChanged: follow()
    Component.onCompleted: follow()

    // Not a default child: that place is the animation's.
    readonly property Connections ending: Connections {
        target: motion.animation
        enabled: motion.animation?.loops >= 0
        function onFinished() { motion.stop() }
    }
}
