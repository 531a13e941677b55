import QtQuick

// A text tab; bind `current` to a controller's page.
Button {
    id: tab

    property alias text: title.text
    property bool current

    label: text
    implicitWidth: title.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.touch
    Accessible.role: Accessible.PageTab

    Heading {
        id: title
        objectName: "title"
        anchors { centerIn: parent; verticalCenterOffset: -4 }
        color: tab.current ? Theme.ink : Theme.quiet
        font.bold: tab.current
        scale: tab.current ? 1 : 0.9
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: 6
        width: tab.current ? 40 : 0
        height: 6
        radius: 3
        color: Theme.teal
        Behavior on width { NumberAnimation { duration: Theme.quick } }
    }
}
