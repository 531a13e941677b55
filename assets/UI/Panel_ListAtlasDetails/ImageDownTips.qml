import QtQuick
import Orbicard
import PublicPackage

Blocker {
    // Wide enough to cover the screen even while the window is scaled down to pop in and out.
    Rectangle {
        anchors.fill: parent
        scale: 10
        color: Theme.veil
    }
    DialogCard {
        anchors.centerIn: parent
        glyph: "save_alt"
        heading: "保存AR卡"
        message: "是否下载AR卡到本地相册？"
        messageName: "Tips1"
        acceptText: "保存"
        acceptName: "ButtonYes"
        declineText: "取消"
        declineName: "ButtonClose"
    }
}
