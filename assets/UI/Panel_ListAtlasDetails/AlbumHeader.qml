import QtQuick
import Orbicard
import PublicPackage

// The album's cover, name, counters and the first lines of its introduction.
Item {
    component Counter: Row {
        id: counter
        property alias glyph: mark.name
        property alias name: value.objectName
        property string unit

        spacing: Theme.grid
        opacity: value.text ? 1 : 0

        Glyph { id: mark; anchors.verticalCenter: parent.verticalCenter; size: 30; color: Theme.teal }
        Label { id: value; color: Theme.quiet; font.pixelSize: Theme.smallSize }
        Label { text: counter.unit; color: Theme.quiet; font.pixelSize: Theme.smallSize }
    }

    height: more.y + (more.visible ? 64 : Theme.gap)

    Button {
        id: cover
        objectName: "ButtonAtlas"
        width: 336
        height: 224
        label: "封面"
        dims: false
        silent: true

        Picture { anchors.fill: parent; radius: Theme.radius; url: "ui://PublicPackage/Placeholder" }
        Picture { objectName: "icon"; anchors.fill: parent; radius: Theme.radius }
    }
    Column {
        anchors { left: cover.right; leftMargin: Theme.margin; right: parent.right }
        anchors.verticalCenter: cover.verticalCenter
        spacing: Theme.grid

        Heading {
            objectName: "Name"
            width: parent.width
            bottomPadding: Theme.grid
            font.pixelSize: text.length > 7 ? Theme.titleSize : Theme.largeTitleSize
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        Counter { glyph: "visibility"; name: "HeatSting" }
        Counter { glyph: "style"; name: "HeatInt"; unit: "张卡片" }
        Counter { glyph: "favorite_border"; name: "HeatCollect"; unit: "人收藏" }
    }
    Paragraph {
        id: intro
        objectName: "Details"
        y: cover.height + Theme.gap
        width: parent.width
        maximumLineCount: 3
    }
    TextButton {
        id: more
        objectName: "ButtonMore"
        anchors { right: parent.right; rightMargin: -2 * Theme.grid }
        y: intro.y + intro.height - Theme.gap
        kind: TextButton.Plain
        text: "查看全部"
        fontSize: Theme.smallSize
    }
    Note { objectName: "NumBering" }
}
