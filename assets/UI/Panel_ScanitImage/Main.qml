import QtQuick
import Orbicard
import PublicPackage
import "../Panel_ScanitPage" as Scan

Page {
    color: Theme.ink
    clip: true

    Controller { id: controls; objectName: "ImagePopUp"; pages: ["Default", "PopUp"] }

    Picture { objectName: "ImageBackBg"; anchors.fill: parent }
    Button {
        objectName: "Image"
        width: parent.width
        height: parent.height
        label: name.text
        dims: false
        silent: true

        Picture {
            id: picture
            objectName: "icon"
            anchors { fill: parent; margins: Theme.gap; topMargin: 152; bottomMargin: 200 }
            fit: Picture.Contain
            zoomReserve: 3
        }
    }
    Scan.ControlStrip {
        anchors { bottom: parent.bottom; bottomMargin: 48 }
        open: controls.page === "PopUp"

        Scan.NarrationTools {}
    }
    Blocker {
        objectName: "GroupDownImage"
        anchors.fill: parent
        color: Theme.veil

        Spinner {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: waiting.top; margins: Theme.gap }
            visible: !picture.failed
            size: Theme.touch
            tint: Theme.white
        }
        Label { id: waiting; objectName: "TextLoadingName"; anchors.centerIn: parent; color: Theme.white }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: waiting.bottom; margins: Theme.grid }
            visible: picture.failed
            text: "图片没能加载，请关闭后重新扫描"
            color: Theme.deepMist
            font.pixelSize: Theme.smallSize
        }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: close.verticalCenter }
        visible: name.text !== ""
        width: name.width + 2 * Theme.margin
        height: 72
        radius: height / 2
        color: Theme.smoke

        Heading {
            id: name
            objectName: "Name"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 400)
            color: Theme.white
        }
    }
    RoundButton {
        id: close
        objectName: "ButtonCloseSelf"
        x: Theme.gap
        y: 40
        label: "关闭"
        glyph: "close"
    }
    TextSheet {}
}
