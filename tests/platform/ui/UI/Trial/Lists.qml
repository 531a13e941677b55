import QtQuick
import PublicPackage

Page {
    List {
        objectName: "Grid"
        width: parent.width
        height: 800
        columns: 2
        spacing: 20
        padding: 30
        header: "ui://PublicPackage/Header"
        footer: "ui://PublicPackage/Footer"

        delegate: Button {
            height: 280
            Picture { objectName: "icon"; width: parent.width; height: 230; radius: 20; url: "ui://PublicPackage/Placeholder" }
            Label { objectName: "title"; y: 236; width: parent.width }
        }
    }
    Carousel {
        id: carousel
        objectName: "Carousel"
        y: 820
        width: parent.width
        height: 300
        itemWidth: width * 0.4
        spacing: 20

        delegate: Button {
            width: carousel.itemWidth
            Picture { anchors.fill: parent; radius: 20; url: "ui://PublicPackage/Placeholder" }
            Label { objectName: "title" }
        }
    }
    List {
        objectName: "Words"
        y: 1140
        width: parent.width
        height: 88
        horizontal: true
        titles: ["山", "水"]
        delegate: TextButton {}
    }
}
