import QtQuick
import Orbicard
import PublicPackage

// A looping row of covers, `aspect` times as wide as high. Code enlarges the one in the middle.
Carousel {
    id: row

    property real aspect: 3 / 4
    readonly property real zoom: 1.24
    // Its neighbours always peep in at the sides.
    itemWidth: Math.min((height - 2 * Theme.gap) / zoom * aspect, width * 0.56)

    anchors.fill: parent
    spacing: itemWidth * (zoom - 1) / 2 + Theme.gap

    delegate: Button {
        width: row.itemWidth
        label: name.text

        Picture {
            objectName: "icon"
            anchors.centerIn: parent
            width: parent.width
            height: width / row.aspect
            radius: Theme.radius
            zoomReserve: row.zoom
            url: "ui://PublicPackage/Placeholder"
        }
        Note { id: name; objectName: "name" }
        Note { objectName: "title" }
        Note { objectName: "num" }
    }
}
