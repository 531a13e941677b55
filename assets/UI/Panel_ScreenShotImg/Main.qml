import QtQuick
import Orbicard
import PublicPackage

// The photo as a print on a dark table.
Page {
    id: page

    color: Theme.ink

    TitleBar {
        id: bar
        heading: "AR合影"
        backName: ""
        tint: Theme.paper
    }
    Item {
        id: table
        anchors { top: bar.bottom; bottom: back.top; left: parent.left; right: parent.right }
        anchors { margins: Theme.margin; bottomMargin: 2 * Theme.margin }

        Rectangle {
            anchors { fill: photo; margins: -Theme.grid }
            visible: photo.visible
            radius: Theme.radius + Theme.grid
            color: Theme.paper
        }
        Picture {
            id: photo
            objectName: "ScreenShotImgTexture"
            anchors.centerIn: parent
            visible: false
            width: height * page.width / page.height
            height: table.height
            radius: Theme.radius
        }
    }
    Toast {
        objectName: "PhtotTips"
        y: table.y + table.height - height - Theme.margin
        visible: false
        glyph: "check_circle"
        text: "照片已保存到相册"
    }
    TextButton {
        objectName: "ButtonPhtotTips"
        anchors.horizontalCenter: parent.horizontalCenter
        y: table.y + table.height - height - Theme.margin
        visible: false
        kind: TextButton.Danger
        glyph: "error_outline"
        text: "保存失败，去开启权限"
    }
    TextButton {
        id: back
        objectName: "ButtonBack"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: 2 * Theme.gap
        visible: false
        width: 400
        kind: TextButton.Secondary
        glyph: "center_focus_weak"
        text: "继续扫描"
    }
    FadeIn { objectName: "Animation"; target: table }
}
