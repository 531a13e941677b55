Notice {
    glyph: "wifi_off"
    heading: "网络未连接"
    message: "请检查网络设置后再试"
    buttonName: "ButtonNoNetwork"
}
