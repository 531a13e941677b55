import QtQuick
import Orbicard
import PublicPackage

// Who is logged in, in front of three landscapes that can be swiped.
Item {
    id: header

    // Both spellings occur.
    readonly property bool isGuest: phone.text.startsWith("未登")

    width: parent.width
    height: 264

    Carousel {
        id: landscapes
        objectName: "ListMapBg"
        anchors.fill: parent

        delegate: Button {
            width: landscapes.width
            label: "山水背景"
            dims: false
            silent: true

            Picture { objectName: "icon"; anchors.fill: parent; zoomReserve: 1.24 }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.paper, 0) }
            GradientStop { position: 1; color: Theme.paper }
        }
    }
    Button {
        objectName: "ButtonAvatar"
        x: Theme.margin
        y: 88
        width: 440
        height: avatar.height
        label: header.isGuest ? "登录" : phone.text

        Rectangle {
            id: avatar
            width: 128
            height: width
            radius: width / 2
            color: header.isGuest ? Theme.card : Theme.teal
            border { width: 2 * Theme.hairline; color: Theme.card }

            Glyph {
                anchors.centerIn: parent
                name: "person"
                size: 72
                color: header.isGuest ? Theme.faint : Theme.white
            }
        }
    }
    Heading {
        id: phone
        objectName: "PhoneNumber"
        x: Theme.margin + avatar.width + Theme.gap
        y: 100
        width: parent.width - x - Theme.margin
        text: "未登录"
        font.pixelSize: Theme.largeTitleSize
    }
    Label {
        anchors { left: phone.left; top: phone.bottom }
        text: header.isGuest ? "点击登录，珍藏你的发现" : "欢迎回到数字青岚"
        font.pixelSize: Theme.smallSize
    }
    IconButton {
        objectName: "ButtonSetUp"
        anchors { right: parent.right; top: parent.top; margins: 2 * Theme.grid }
        label: "设置"
        glyph: "settings"
    }
}
