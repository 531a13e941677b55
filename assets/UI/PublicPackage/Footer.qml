import QtQuick
import Orbicard

// The footer that a pull beyond a list's end reveals.
PullNotice {
    busy: phase.page === "loading"
    glyph: "arrow_upward"
    caption: busy ? "正在加载" : "上拉加载"

    Controller {
        id: phase
        objectName: "c1"
        pages: ["normal", "loading"]
    }
}
