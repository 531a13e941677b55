import QtQuick
import PublicPackage

// The self-test's report, a line at a time.
Page {
    id: page

    readonly property real side: Math.max(Theme.margin, (width - 1400) / 2)

    Heading {
        id: heading
        x: page.side
        y: Theme.margin
        text: "缓存自检"
        font.pixelSize: Theme.largeTitleSize
    }
    Label {
        anchors { right: parent.right; rightMargin: page.side; baseline: heading.baseline }
        text: "依次经过网络、内存和磁盘，约需 21 秒"
        color: Theme.quiet
        font.pixelSize: Theme.smallSize
    }
    List {
        objectName: "lines"
        anchors { fill: parent; topMargin: heading.y + heading.height + Theme.gap }
        leftPadding: page.side
        rightPadding: page.side
        spacing: Theme.grid
        delegate: Button {
            id: line

            // "heading", "answer", "error" or "summary".
            property string kind
            readonly property color tint: kind === "error" ? Theme.cinnabar : Theme.teal

            height: 60
            dims: false
            label: title.text

            Rectangle {
                anchors.fill: parent
                visible: line.kind !== "heading"
                radius: 12
                color: line.kind === "summary" ? Theme.mist : Theme.card
                border { width: Theme.hairline; color: Theme.line }

                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 20
                    size: 32
                    name: ({error: "error", summary: "insights"})[line.kind] ?? "check_circle"
                    color: line.tint
                }
            }
            Label {
                id: title
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                x: line.kind === "heading" ? 0 : 72
                width: parent.width - x - Theme.gap
                color: line.kind === "answer" ? Theme.ink : line.tint
                font.bold: line.kind === "heading"
                font.pixelSize: line.kind === "heading" ? Theme.textSize : Theme.smallSize
            }
        }
    }
}
