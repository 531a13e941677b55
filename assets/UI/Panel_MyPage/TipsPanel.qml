import PublicPackage

// The gallery shows this under a heading of its own, so the rest names no action.
DialogCard {
    glyph: "help_outline"
    heading: "退出登录"
    headingName: "title"
    message: "确定要这样做吗？"
    acceptText: "确定"
    acceptName: "yesButton"
    declineText: "取消"
    declineName: "closeButton"
}
