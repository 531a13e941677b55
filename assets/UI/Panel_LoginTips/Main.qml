import QtQuick
import PublicPackage

Item {
    DialogCard {
        anchors.centerIn: parent
        glyph: "person_outline"
        heading: "请先登录"
        message: "登录后即可收藏图录，并保留您的扫描记录。"
        acceptText: "去登录"
        acceptName: "ButtonYes"
        declineText: "暂不"
        declineName: "ButtonClose"
    }
}
