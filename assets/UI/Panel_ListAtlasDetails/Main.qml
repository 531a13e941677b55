import QtQuick
import Orbicard
import PublicPackage

Page {
    id: page

    readonly property int columns: width > 900 ? 4 : 3

    TitleBar { heading: "图录详情" }
    Item {
        id: album
        objectName: "MainGroup"
        anchors { fill: parent; topMargin: Theme.titleBarHeight }

        AlbumHeader { id: header; x: Theme.margin; width: parent.width - 2 * x }
        List {
            id: cards
            objectName: "LishMap"
            anchors { top: header.bottom; topMargin: Theme.gap; bottom: actions.top }
            width: parent.width
            columns: page.columns
            spacing: 2 * Theme.grid
            padding: Theme.margin
            topPadding: 0

            delegate: Button {
                height: width * 4 / 3 + 56
                label: name.text

                Picture {
                    id: cover
                    objectName: "icon"
                    width: parent.width
                    height: width * 4 / 3
                    radius: Theme.radius
                    url: "ui://PublicPackage/Placeholder"
                }
                Badge {
                    objectName: "ARImageNum"
                    // The card's number, which is kept but not shown.
                    property string text

                    anchors { right: cover.right; bottom: cover.bottom; margins: Theme.grid }
                    caption: "3D"
                }
                Badge {
                    objectName: "isDownTips"
                    anchors { left: cover.left; bottom: cover.bottom; margins: Theme.grid }
                    caption: "实体卡"
                }
                Label {
                    id: name
                    objectName: "name"
                    y: cover.height + Theme.grid
                    width: parent.width
                    font.pixelSize: Theme.smallSize
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        EmptyView {
            anchors.centerIn: cards
            visible: cards.count === 0
            glyph: "style"
            text: "暂时没有可显示的卡片，请稍后再来"
        }
        ActionBar {
            id: actions

            Row {
                id: tools
                x: Theme.margin
                height: parent.height
                spacing: Theme.gap

                Action { objectName: "ButtonFavorites"; glyph: "favorite_border"; text: "收藏" }
                Action {
                    objectName: "ButtonYiFavorites"
                    visible: false
                    glyph: "favorite"
                    text: "已收藏"
                    fill: Qt.alpha(Theme.cinnabar, 0.12)
                    tint: Theme.cinnabar
                }
                Action { objectName: "ButtonShopping"; glyph: "shopping_bag"; text: "购买" }
            }
            TextButton {
                objectName: "ButtonScanit"
                anchors { left: tools.right; right: parent.right; margins: Theme.margin }
                anchors.verticalCenter: parent.verticalCenter
                glyph: "center_focus_weak"
                text: "扫一扫"
            }
        }
    }
    Veil {
        objectName: "AnimationBg"
        anchors.fill: album
        visible: false

        Column {
            x: Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.gap

            Row {
                spacing: Theme.margin

                Skeleton { width: 336; height: 224 }
                Skeleton { y: Theme.gap; width: 240; height: 44 }
            }
            Skeleton { width: parent.width }
            Skeleton { width: parent.width }
            Skeleton { width: parent.width * 0.6 }
            Row {
                id: shapes
                width: parent.width
                topPadding: Theme.margin
                spacing: 2 * Theme.grid

                Repeater {
                    model: page.columns

                    Skeleton {
                        width: (shapes.width + shapes.spacing) / page.columns - shapes.spacing
                        height: width * 4 / 3
                    }
                }
            }
        }
    }
    CardSheet {}
    TextSheet {}
    FadeIn { objectName: "Animation" }
}
