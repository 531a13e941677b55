import PublicPackage

DialogCard {
    glyph: "delete_outline"
    heading: "删除照片"
    headingName: "title"
    message: "删除后无法恢复。"
    dangerous: true
    acceptText: "删除"
    acceptName: "yesButton"
    declineText: "取消"
    declineName: "closeButton"
}
