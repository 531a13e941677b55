import QtQuick

ProgressBar {
    id: slider

    property string label
    // The value moves in multiples of this.
    property real stepSize: 1

    signal moved

    function moveTo(x: real) {
        const wanted = Math.max(0, Math.min(x / width, 1)) * maximum
        const stepped = Math.round(wanted / stepSize) * stepSize
        if (stepped !== value) {
            value = stepped
            moved()
        }
    }

    widgetRole: "Slider"
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Slider
    Accessible.name: label

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: slider.part * slider.width - width / 2
        width: area.pressed ? 48 : 40
        height: width
        radius: width / 2
        color: Theme.card
        border { width: 4; color: slider.tint }
    }
    MouseArea {
        id: area
        anchors { fill: parent; leftMargin: -Theme.gap; rightMargin: -Theme.gap }
        preventStealing: true
        onPressed: mouse => slider.moveTo(mouse.x + x)
        onPositionChanged: mouse => slider.moveTo(mouse.x + x)
    }
}
