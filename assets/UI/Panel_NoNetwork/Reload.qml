Notice {
    glyph: "refresh"
    heading: "内容加载失败"
    message: "请移开卡片，稍后重新扫描"
    buttonName: "ButtonReload"
}
