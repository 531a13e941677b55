import QtQuick
import Orbicard

// The pull-to-refresh header.
PullNotice {
    busy: phase.page === "refreshing"
    glyph: phase.page === "refreshed" ? "check_circle" : "arrow_downward"
    glyphRotation: phase.page === "ready" ? 180 : 0
    caption: ["下拉刷新", "松开刷新", "正在刷新", "刷新完成"][phase.index]

    Controller {
        id: phase
        objectName: "CtrRefreshAnim"
        pages: ["normal", "ready", "refreshing", "refreshed"]
    }
}
