import QtQuick
import Orbicard
import PublicPackage

Page {
    id: page

    readonly property bool wide: width > 900

    component Cover: Picture {
        objectName: "icon"
        radius: Theme.radius
        url: "ui://PublicPackage/Placeholder"
    }
    component Slogan: Label {
        objectName: "slogen"
        color: Theme.quiet
        font.pixelSize: Theme.smallSize
    }

    Controller { id: tab; objectName: "AtlasTab"; pages: ["tuijian", "wenbo", "natural", "findAtlas"] }

    Item {
        id: browsing
        objectName: "ListAnimation"
        anchors { fill: parent; bottomMargin: bar.height }

        Picture {
            anchors.right: parent.right
            y: Theme.grid
            width: 320
            height: 160
            opacity: 0.8
            url: "ui://PublicPackage/Hills"
        }
        Heading {
            x: Theme.margin
            y: 40
            text: "数字青岚"
            font { pixelSize: Theme.largeTitleSize; letterSpacing: Theme.grid / 2 }
        }
        Row {
            id: tabs
            x: Theme.grid
            y: Theme.titleBarHeight + Theme.grid

            Tab { objectName: "ButtonTuiJian"; text: "推荐"; current: tab.page === "tuijian" }
            Tab { objectName: "ButtonWenBo"; text: "文博"; current: tab.page === "wenbo" }
            Tab { objectName: "ButtonNatural"; text: "科普"; current: tab.page === "natural" }
        }
        IconButton {
            objectName: "ButtonFind"
            anchors { right: parent.right; rightMargin: 2 * Theme.grid; verticalCenter: tabs.verticalCenter }
            label: "搜索"
            glyph: "search"
        }
        Item {
            id: lists
            objectName: "MainGroup"
            anchors { fill: parent; topMargin: tabs.y + tabs.height }
            visible: false

            Albums {
                objectName: "ListTuiJian"
                visible: tab.page === "tuijian"
                columns: page.wide ? 2 : 1

                delegate: Button {
                    height: width * 0.625 + 104
                    label: wideName.text

                    Note { objectName: "title" }
                    Cover { id: wideCover; width: parent.width; height: width * 0.625 }
                    Heading {
                        id: wideName
                        objectName: "name"
                        y: wideCover.height + 14
                        width: parent.width
                    }
                    Slogan { y: wideCover.height + 66; width: parent.width }
                }
            }
            Albums {
                objectName: "ListVertical"
                visible: tab.page === "wenbo"
                columns: page.wide ? 3 : 2

                delegate: Button {
                    height: width + 100
                    label: gridName.text

                    Note { objectName: "title" }
                    Cover { width: parent.width; height: width }
                    Heading {
                        id: gridName
                        objectName: "name"
                        y: parent.width + 14
                        width: parent.width
                        font.pixelSize: Theme.textSize
                    }
                    Slogan { y: parent.width + 58; width: parent.width }
                }
            }
            Albums {
                objectName: "ListHorizontal"
                visible: tab.page === "natural"

                delegate: Button {
                    height: 184
                    label: rowName.text

                    Note { objectName: "title" }
                    Cover { width: 288; height: 184 }
                    Heading { id: rowName; objectName: "name"; x: 312; y: 40; width: parent.width - x }
                    Slogan { x: 312; y: 100; width: parent.width - x }
                }
            }
        }
        Veil {
            objectName: "AnimationBg"
            anchors.fill: lists
            motionName: "TabAnimationBg"

            Grid {
                id: shapes
                readonly property bool inRows: tab.page === "natural"
                readonly property real cell: (parent.width - 2 * x + spacing) / columns - spacing

                x: Theme.margin
                y: 2 * Theme.grid
                columns: inRows ? 1 : (tab.page === "wenbo" ? 2 : 1) + (page.wide ? 1 : 0)
                spacing: Theme.gap

                Repeater {
                    model: 6

                    Grid {
                        columns: shapes.inRows ? 2 : 1
                        spacing: Theme.gap
                        bottomPadding: Theme.grid
                        verticalItemAlignment: Grid.AlignVCenter

                        Skeleton {
                            width: shapes.inRows ? 288 : shapes.cell
                            height: tab.page === "wenbo" ? width : width * 0.625
                        }
                        Skeleton { width: 200; height: 36 }
                    }
                }
            }
        }
        FadeIn { objectName: "Animation" }
    }
    Search { anchors.fill: browsing; visible: tab.page === "findAtlas" }
    BottomBar { id: bar; current: BottomBar.Catalogue }
}
