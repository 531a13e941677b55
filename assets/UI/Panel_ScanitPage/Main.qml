import QtQuick
import Orbicard
import PublicPackage

Page {
    readonly property bool hasPicture: camera.page === "Fine"

    color: hasPicture ? "transparent" : Theme.ink

    Controller { id: controls; objectName: "PopUpBack"; pages: ["Default", "PopUp", "TakeBack"] }
    Controller { id: camera; objectName: "Camera"; pages: ["Fine", "Missing", "Refused"] }

    Viewfinder {
        anchors { centerIn: parent; verticalCenterOffset: -Theme.bottomBarHeight }
        visible: parent.hasPicture && controls.page === "Default"
    }
    Column {
        anchors.centerIn: parent
        visible: !parent.hasPicture
        spacing: 2 * Theme.grid

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "no_photography"
            size: 112
            color: Theme.faint
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: camera.page === "Missing" ? "没有找到摄像头" : "无法打开摄像头"
            color: Theme.paper
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: camera.page === "Missing" ? "连接摄像头后，轻触「翻转」重试" : "请检查权限，或轻触「翻转」换一个"
            color: Theme.faint
            font.pixelSize: Theme.smallSize
        }
    }
    Column {
        id: tools
        anchors { right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 40 }
        spacing: 2 * Theme.grid

        RoundButton { objectName: "BtnFlash"; icon: "ui://Panel_ScanitPage/FlashOn"; text: "手电" }
        RoundButton { objectName: "ButtonFrontCamera"; glyph: "flip_camera_ios"; text: "翻转" }
        RoundButton { objectName: "BtnTakePicture"; glyph: "photo_camera"; text: "合影" }
        RoundButton { objectName: "ButtonPhotoAlbum"; glyph: "photo_library"; text: "相册" }
        RoundButton { objectName: "ButtonHelp"; glyph: "help_outline"; text: "帮助" }
    }
    Item {
        objectName: "BtnPopUp"
        anchors { fill: parent; bottomMargin: bar.height + 64 }

        ModelStrip {
            anchors.bottom: parent.bottom
            visible: controls.page !== "Default"
            open: controls.page === "PopUp"
        }
    }
    BottomBar { id: bar; current: BottomBar.Scan }
    HelpPages { forScanner: true }
    TextSheet {}
    FadeIn { objectName: "Animation"; target: tools }
}
