import QtQuick
import Orbicard
import PublicPackage

// Two pages over the whole screen, switched by the controller "Help": buttons, then gestures.
Item {
    id: help

    property bool forScanner
    readonly property bool showsButtons: pages.page === "HelpButton"
    readonly property var buttons: [
        { icon: "Rotation", name: "旋转", text: "开启或停止模型的自动旋转" },
        { glyph: "auto_awesome", name: "动作", text: "播放下一个动作或特效" },
        { glyph: "play_arrow", name: "讲解", text: "播放或暂停语音讲解" },
        { glyph: "article", name: "介绍", text: "阅读这张卡片的文字介绍" },
        { glyph: "translate", name: "语言", text: "讲解播放时，切换中文或英文" },
        { glyph: "restart_alt", name: "重置",
          text: forScanner ? "收起当前内容，重新扫描" : "收起模型，回到卡片详情" }
    ].concat(forScanner ? [{ glyph: "photo_camera", name: "合影", text: "和眼前的内容拍一张照片" }] : [])
    readonly property var gestures: [
        { glyph: "swipe", name: "单指滑动", text: "转动模型；停止自动旋转后还可上下翻看" },
        { glyph: "pinch", name: "双指捏合", text: "放大或缩小（鼠标：滚轮）" },
        { glyph: "open_with", name: "双指并拢拖动",
          text: (forScanner ? "移动离开卡片的模型" : "移动模型") + "（鼠标：右键）" },
        { glyph: "touch_app", name: "双击", text: "让模型回到最初的位置和大小" }
    ].concat(forScanner ? [{ glyph: "flight_takeoff", name: "移开卡片", text: "内容会飞到眼前，再对准又回到卡上" }] : [])

    anchors.fill: parent

    Controller { id: pages; objectName: "Help"; pages: ["Default", "HelpButton", "HelpModel"] }
    Blocker {
        anchors.fill: parent
        visible: pages.page !== "Default"
        color: Theme.veil

        DialogCard {
            anchors.centerIn: parent
            width: 686
            heading: help.showsButtons ? "按钮说明" : "手势说明"
            acceptText: help.showsButtons ? "下一页" : "知道了"
            acceptName: "ButtonCloseHelp"

            Item { width: 1; height: Theme.grid }
            Repeater {
                model: pages.page === "Default" ? [] : help.showsButtons ? help.buttons : help.gestures

                HelpRow { diameter: help.showsButtons ? 88 : 120 }
            }
        }
    }
}
