import QtQuick
import Orbicard
import PublicPackage

// A control or a gesture, as it looks, beside what it does.
Item {
    id: row

    required property var modelData
    property real diameter: 80

    width: parent.width
    height: diameter

    Rectangle {
        id: disc
        width: row.diameter
        height: width
        radius: width / 2
        color: Theme.teal

        Glyph {
            anchors.centerIn: parent
            name: row.modelData.glyph ?? ""
            size: row.diameter * 0.55
            color: Theme.white
        }
        Picture {
            anchors { fill: parent; margins: row.diameter * 0.22 }
            url: row.modelData.icon ? "ui://Panel_ScanitPage/" + row.modelData.icon : ""
        }
    }
    Column {
        anchors { left: disc.right; leftMargin: Theme.gap; right: parent.right }
        anchors.verticalCenter: parent.verticalCenter

        Label { text: row.modelData.name; font.bold: true }
        Paragraph { width: parent.width; text: row.modelData.text; font.pixelSize: Theme.smallSize }
    }
}
