import QtQuick
import Orbicard
import PublicPackage

Page {
    Controller { id: status; objectName: "MyStatus"; pages: ["记录", "收藏", "图册"] }
    Controller { id: setup; objectName: "Setup"; pages: ["Default", "Show"] }

    Item {
        objectName: "GroupMyPage"
        anchors.fill: parent

        MemberHeader { id: header }
        Row {
            id: tabs
            anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom }
            spacing: Theme.margin

            Tab { objectName: "ButtonScanRecord"; text: "记录"; current: status.page === text }
            Tab { objectName: "ButtonMyFavorites"; text: "收藏"; current: status.page === text }
            Tab { objectName: "ButtonMyAtlas"; text: "图册"; current: status.page === text }
        }
        Item {
            id: body
            // Room under the covers for the name and introduction.
            readonly property real captionHeight: 304

            anchors { top: tabs.bottom; bottom: bar.top; bottomMargin: 48 }
            width: parent.width

            Item {
                objectName: "MainGroup"
                anchors.fill: parent

                Item {
                    id: stage
                    anchors { fill: parent; bottomMargin: body.captionHeight }

                    Covers { objectName: "ListScanRecord"; visible: status.page === "记录" }
                    Covers { objectName: "ListFavorite"; visible: status.page === "收藏"; aspect: 1 }
                    Covers { objectName: "ListMyAtlas"; visible: status.page === "图册"; aspect: 1 }
                }
                Label {
                    id: position
                    objectName: "ListConut"
                    anchors { horizontalCenter: parent.horizontalCenter; top: stage.bottom }
                    color: Theme.quiet
                    font.pixelSize: Theme.smallSize
                }
                Heading {
                    id: name
                    objectName: "Name"
                    anchors { top: position.bottom; topMargin: Theme.grid }
                    x: 2 * Theme.margin
                    width: parent.width - 2 * x
                    horizontalAlignment: Text.AlignHCenter
                }
                Paragraph {
                    objectName: "Detais"
                    anchors { top: name.bottom; topMargin: Theme.grid; left: name.left; right: name.right }
                    maximumLineCount: 3
                    font.pixelSize: Theme.smallSize
                    horizontalAlignment: text.length * font.pixelSize > width ? Text.AlignLeft : Text.AlignHCenter
                }
                TextButton {
                    objectName: "ButtonMore"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    visible: false
                    kind: TextButton.Plain
                    text: "查看全部"
                    fontSize: Theme.smallSize
                }
                Blocker {
                    objectName: "NoContent"
                    anchors.fill: parent
                    visible: false
                    color: Theme.paper

                    EmptyView {
                        anchors { centerIn: parent; verticalCenterOffset: -Theme.margin }
                        glyph: ["history", "favorite_border", "auto_stories"][status.index]
                        text: header.isGuest ? "点击上方头像登录后，即可查看" + status.page
                            : ["暂无记录，去扫一张卡片吧", "暂无收藏，去图录里看看吧", "暂无图册"][status.index]
                    }
                }
            }
            Veil {
                objectName: "AnimationBg"
                anchors.fill: parent
                visible: false
                motionName: "TabAnimationBg"

                Skeleton {
                    id: cover
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.gap
                    width: height * 3 / 4
                    height: parent.height - body.captionHeight - 2 * y
                }
                Column {
                    anchors { top: cover.bottom; topMargin: 72; horizontalCenter: parent.horizontalCenter }
                    spacing: Theme.gap

                    Skeleton { anchors.horizontalCenter: parent.horizontalCenter; width: 280; height: 36 }
                    Skeleton { width: 600 }
                    Skeleton { width: 440 }
                }
            }
        }
        BottomBar { id: bar; current: BottomBar.My }
        FadeIn { objectName: "Animation"; target: header }
    }
    TextSheet {}
    SettingsPage { visible: setup.page === "Show" }
    Toast {
        objectName: "CleraBufferTips"
        y: parent.height * 0.7
        visible: false
        glyph: "check_circle"
        text: "缓存已清除"
    }
}
