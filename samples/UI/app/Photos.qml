import QtQuick
import PublicPackage

// The cache's dashboard beside the photo search; in a narrow window it scrolls sideways above it.
Page {
    id: page

    property string searchKey
    property bool failed
    readonly property bool wide: width > 1400
    readonly property int cardWidth: 600

    Heading {
        id: heading
        x: Theme.margin
        y: Theme.margin
        text: "图片缓存"
        font.pixelSize: Theme.largeTitleSize
    }
    Flickable {
        id: dashboard
        y: heading.y + heading.height + Theme.margin
        width: page.wide ? cards.width : page.width
        height: cards.height
        contentWidth: cards.width
        flickableDirection: Flickable.HorizontalFlick
        interactive: !page.wide

        Grid {
            id: cards
            columns: page.wide ? 1 : 3
            spacing: Theme.gap
            leftPadding: Theme.margin
            rightPadding: page.wide ? 0 : Theme.margin

            TierCard {
                width: page.cardWidth
                tier: "memory"
                glyph: "memory"
                caption: "内存"
                largestLimit: 100
            }
            TierCard {
                width: page.cardWidth
                tier: "disk"
                glyph: "storage"
                caption: "磁盘"
                largestLimit: 200
            }
            Card {
                width: page.cardWidth
                height: page.wide ? 436 : 344
                glyph: "insights"
                caption: "命中率"

                Paragraph {
                    objectName: "txt_info"
                    x: Theme.margin
                    y: parent.contentTop
                    width: parent.width - 2 * Theme.margin
                    font.pixelSize: page.wide ? Theme.textSize : Theme.smallSize
                }
            }
        }
    }
    List {
        id: categories
        objectName: "categories"
        x: page.wide ? dashboard.width + Theme.grid : 0
        y: page.wide ? Theme.gap : dashboard.y + dashboard.height + Theme.grid
        width: page.width - x
        height: Theme.touch
        horizontal: true
        leftPadding: Theme.grid
        titles: ["beauty", "文博", "科普", "山水", "星空", "万物"]
        delegate: Tab {
            width: 160
            current: text === page.searchKey
        }
    }
    List {
        id: photos
        objectName: "list1"
        anchors { left: categories.left; right: parent.right; bottom: parent.bottom }
        anchors { top: categories.bottom; topMargin: 16 }
        columns: page.wide ? 3 : 2
        spacing: Theme.gap
        padding: Theme.margin
        topPadding: 0
        header: "ui://app/Header"
        footer: "ui://PublicPackage/Footer"
        delegate: Photo {}
    }
    EmptyView {
        anchors.centerIn: photos
        visible: page.failed && photos.count === 0
        glyph: "cloud_off"
        text: "连不上照片服务，下拉再试一次"
    }
}
