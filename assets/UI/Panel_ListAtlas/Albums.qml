import QtQuick
import PublicPackage

// What the three lists of albums share. Their items keep the album's number as a hidden "title".
List {
    id: list

    anchors.fill: parent
    padding: Theme.margin
    topPadding: 2 * Theme.grid
    bottomPadding: 2 * Theme.margin
    spacing: Theme.margin
    columnSpacing: Theme.gap
    header: "ui://PublicPackage/Header"
    footer: "ui://PublicPackage/Footer"

    EmptyView {
        x: (list.width - width) / 2
        y: list.height * 0.2
        visible: list.count === 0
        glyph: "auto_stories"
        text: "暂时没有图录，下拉可重新加载"
    }
}
