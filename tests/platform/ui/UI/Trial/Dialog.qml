import QtQuick
import PublicPackage

DialogCard {
    glyph: "logout"
    heading: "退出登录"
    headingName: "title"
    message: "退出后仍可浏览图录和扫描卡片，再次登录即可找回收藏。"
    acceptText: "确定"
    acceptName: "yesButton"
    declineText: "取消"
    declineName: "closeButton"
}
