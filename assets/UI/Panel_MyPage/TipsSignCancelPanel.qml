import PublicPackage

DialogCard {
    glyph: "person_off"
    heading: "注销帐号"
    headingName: "title"
    message: "注销后，您的收藏、图册和扫描记录都将被删除，且无法恢复。"
    dangerous: true
    acceptText: "确认注销"
    acceptName: "yesButton"
    declineText: "取消"
    declineName: "closeButton"
}
