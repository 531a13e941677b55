import QtQuick
import Orbicard
import PublicPackage

// One photo, which code sizes, with the state of its load in a corner.
Page {
    id: page

    // A tap anywhere closes it.
    property bool closable
    property bool failed
    readonly property bool loading: !refresh.enabled

    color: Theme.ink

    Controller {
        id: shown
        objectName: "c1"
        pages: ["photo", "thumbnail"]
    }
    Button {
        objectName: "bg"
        anchors.fill: parent
        label: "关闭"
    }
    Picture {
        id: picture
        objectName: "img"
        anchors.centerIn: parent
        opacity: shown.page === "thumbnail" ? 0.7 : 1
        Behavior on opacity { NumberAnimation { duration: Theme.calm } }
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        visible: page.closable
        width: Theme.touch
        height: width
        radius: width / 2
        color: Theme.smoke

        Glyph {
            anchors.centerIn: parent
            name: "close"
            color: Theme.white
        }
    }
    Rectangle {
        anchors.centerIn: parent
        visible: page.loading || page.failed
        width: notice.width + 2 * Theme.margin
        height: Theme.touch
        radius: height / 2
        color: Theme.smoke

        Row {
            id: notice
            anchors.centerIn: parent
            spacing: 16

            Spinner {
                visible: page.loading
                size: 40
                tint: Theme.white
            }
            Label {
                objectName: "progress"
                visible: page.loading
                color: Theme.white
            }
            Label {
                visible: page.failed
                text: "照片没有加载出来"
                color: Theme.white
            }
        }
    }
    TextButton {
        id: refresh
        objectName: "btn_refresh"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        glyph: "refresh"
        text: "重新加载"
    }
}
