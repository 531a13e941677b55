import QtQuick
import Orbicard
import PublicPackage

Blocker {
    // The camera is still off, so this stands in for its picture.
    Rectangle { anchors.fill: parent; scale: 10; color: Theme.ink }
    DialogCard {
        anchors.centerIn: parent
        heading: "扫一扫，让卡片活起来"
        acceptText: "开始扫描"
        acceptName: "ButtonScanitTips"

        Item { width: 1; height: Theme.grid }
        Picture { width: parent.width; height: 320; url: "ui://Panel_ScanitPage/Scanning" }
        Repeater {
            model: [
                { glyph: "wb_sunny", name: "放平卡片", text: "光线充足，避开反光" },
                { glyph: "center_focus_weak", name: "对准整张卡片", text: "稍等片刻，内容就会出现" },
                { glyph: "touch_app", name: "动手玩一玩", text: "转动、缩放，听它讲述来历" }
            ]

            HelpRow {}
        }
    }
}
