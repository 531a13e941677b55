import QtQuick

Item {
    id: bar

    property string widgetRole: "ProgressBar"
    property real value
    property real maximum: 100
    property color tint: Theme.teal
    property alias trackColor: track.color
    readonly property real part: Math.max(0, Math.min(value / maximum, 1))

    implicitHeight: 12
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, 12)
        radius: height / 2
        color: Theme.deepMist

        Rectangle {
            visible: bar.part > 0
            width: Math.max(parent.width * bar.part, height)
            height: parent.height
            radius: height / 2
            color: bar.tint
        }
    }
}
