import QtQuick
import Orbicard

// The bar of the three main screens: "ButtonCatalogue", "ButtonScanIt" and "ButtonMy".
// It lays itself along the bottom of its parent; over the camera it turns dark.
Blocker {
    id: bar

    enum Place { Catalogue, Scan, My }

    property int current: BottomBar.Catalogue
    readonly property bool dark: current === BottomBar.Scan

    function tintOf(place: int): color {
        return dark ? Theme.white : place === current ? Theme.teal : Theme.quiet
    }

    component Side: Button {
        id: side
        property string glyph
        property color tint

        width: parent.width * 0.38
        height: parent.height

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            name: side.glyph
            size: 48
            color: side.tint
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            text: side.label
            color: side.tint
            font.pixelSize: Theme.captionSize
        }
    }

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Theme.bottomBarHeight
    color: dark ? Theme.smoke : Theme.card

    Rectangle {
        visible: !bar.dark
        width: parent.width
        height: Theme.hairline
        color: Theme.line
    }
    Side {
        objectName: "ButtonCatalogue"
        label: "图录"
        glyph: "auto_stories"
        tint: bar.tintOf(BottomBar.Catalogue)
    }
    Side {
        objectName: "ButtonMy"
        anchors.right: parent.right
        label: "我的"
        glyph: bar.current === BottomBar.My ? "person" : "person_outline"
        tint: bar.tintOf(BottomBar.My)
    }
    Button {
        id: scan
        objectName: "ButtonScanIt"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 144
        height: bar.height + 44
        label: "扫一扫"
        dims: false

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 116
            height: width
            radius: width / 2
            color: bar.dark ? "transparent" : Theme.card
            border { width: bar.dark ? 3 : Theme.hairline; color: bar.dark ? Theme.white : Theme.line }

            Rectangle {
                anchors.centerIn: parent
                width: 98
                height: width
                radius: width / 2
                scale: scan.pressed ? 0.92 : 1
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(Theme.teal, 1.3) }
                    GradientStop { position: 1; color: Theme.teal }
                }

                Glyph {
                    anchors.centerIn: parent
                    name: "center_focus_weak"
                    size: 54
                    color: Theme.white
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 116
            text: scan.label
            color: bar.tintOf(BottomBar.Scan)
            font.pixelSize: Theme.captionSize
        }
    }
}
