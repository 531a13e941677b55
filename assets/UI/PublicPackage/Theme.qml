pragma Singleton
import QtQuick

// Paper, ink and mountain mist. Sizes are UI units on a 750 × 1334 screen.
QtObject {
    readonly property color paper: "#FAF8F3"
    readonly property color card: "#FFFFFF"
    readonly property color ink: "#1E2A29"
    readonly property color quiet: "#5F6F6D"
    readonly property color faint: "#9FB2AE"
    readonly property color mist: "#E6EFEC"
    readonly property color deepMist: "#D2E1DC"
    readonly property color line: "#E7E3D9"
    readonly property color teal: "#1F5F5B"
    readonly property color cinnabar: "#C8452F"
    // Over the camera and over pictures: white on smoke.
    readonly property color white: "#FFFFFF"
    readonly property color smoke: "#73000000"
    readonly property color veil: "#820E1615"

    readonly property string serif: Qt.application.font.family
    readonly property string sans: "Noto Sans CJK SC"
    readonly property string icons: "Material Icons"
    readonly property int largeTitleSize: 44
    readonly property int titleSize: 34
    readonly property int textSize: 28
    readonly property int smallSize: 24
    readonly property int captionSize: 22
    readonly property int iconSize: 44

    readonly property int grid: 8
    readonly property int gap: 24
    readonly property int margin: 32
    readonly property int radius: 20
    readonly property int hairline: 2
    readonly property int touch: 88
    readonly property int titleBarHeight: 112
    readonly property int bottomBarHeight: 120

    readonly property real pressedOpacity: 0.68
    readonly property real disabledOpacity: 0.45
    readonly property int quick: 140
    readonly property int calm: 280
    readonly property int slow: 900
}
