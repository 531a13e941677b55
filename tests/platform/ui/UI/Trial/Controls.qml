import QtQuick
import PublicPackage

Page {
    Controller { id: tabs; objectName: "Tabs"; pages: ["first", "second"] }

    TitleBar { heading: "数字青岚"; headingName: "Heading" }
    Column {
        x: 32; y: 112; width: parent.width - 64; spacing: 20

        Row {
            Tab { text: "推荐"; current: tabs.page === "first" }
            Tab { text: "文博"; current: tabs.page === "second" }
            Tab { text: "科普" }
            IconButton { glyph: "search" }
            CheckBox { objectName: "Check" }
            CheckBox { selected: true }
        }
        Row {
            spacing: 16
            TextButton { objectName: "Yes"; text: "扫一扫"; glyph: "center_focus_weak" }
            TextButton { text: "收藏"; kind: TextButton.Secondary }
            TextButton { text: "删除"; kind: TextButton.Danger }
            TextButton { text: "跳过"; kind: TextButton.Plain }
        }
        TextField { objectName: "Input"; width: parent.width; glyph: "search"; hint: "搜索图录" }
        MarkupLabel { objectName: "Status"; width: parent.width }
        ProgressBar { objectName: "Progress"; width: parent.width; value: 62 }
        Slider { objectName: "Slider"; width: parent.width; height: 60; value: 30 }
        Row {
            spacing: 20
            Button {
                objectName: "Cover"
                width: 200; height: 200
                Picture { objectName: "icon"; width: 200; height: 200; radius: 20; url: "ui://PublicPackage/Placeholder" }
                Badge { x: 12; y: 12; caption: "3D" }
                Text { objectName: "title"; y: 150 }
            }
            Rectangle {
                width: 250; height: 200; radius: 20; color: "#8A7B66"
                RoundButton { x: 24; y: 36; glyph: "flash_on"; text: "手电" }
                RoundButton { x: 136; y: 36; glyph: "photo_camera"; text: "拍照" }
            }
            Veil {
                objectName: "Veil"; motionName: "Breathe"; visible: false
                width: 196; height: 200
                Skeleton { width: 196; height: 120 }
                Skeleton { y: 136; width: 150 }
                Spinner { x: 74; y: 36 }
            }
        }
        RowButton { width: parent.width; glyph: "cleaning_services"; text: "清除缓存" }
        EmptyView { anchors.horizontalCenter: parent.horizontalCenter; glyph: "history"; text: "还没有记录，去扫一张卡片吧" }
    }
    Item {
        objectName: "Group"
        visible: false
        Item { objectName: "On" }
        Item { objectName: "Off"; visible: false }
    }
    Item { objectName: "Second"; visible: tabs.page === "second" }
    Toast { objectName: "Toast"; visible: false; y: 900; glyph: "check_circle"; text: "图片已保存到相册" }
    BottomBar {}
    TextSheet {}
    FadeIn { objectName: "Animation" }
}
