import QtQuick
import Orbicard
import PublicPackage

Page {
    component Group: Rectangle {
        default property alias rows: column.data

        width: parent.width
        height: column.height
        radius: Theme.radius
        color: Theme.card

        Column { id: column; x: Theme.margin; width: parent.width - 2 * Theme.margin }
    }

    anchors.fill: parent

    TitleBar { heading: "设置" }
    Column {
        x: Theme.margin
        y: Theme.titleBarHeight + Theme.grid
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Group {
            RowButton {
                objectName: "ButtonTurnOnSound"
                width: parent.width
                glyph: text === "静音" ? "volume_up" : "volume_off"
                hasArrow: false
            }
            RowButton {
                objectName: "ButtonClearBuffer"
                width: parent.width
                glyph: "cleaning_services"
                text: "清除缓存"
                hasArrow: false
                hasLine: false
            }
        }
        Group {
            RowButton { objectName: "ButtonHelp"; width: parent.width; glyph: "help_outline"; text: "使用帮助" }
            RowButton {
                objectName: "ButtonPrivacyTips"
                width: parent.width
                glyph: "verified_user"
                text: "用户协议与隐私政策"
            }
            RowButton {
                objectName: "ButtonICP"
                width: parent.width
                glyph: "public"
                text: "ICP备案查询"
                hasLine: false
            }
        }
        Group {
            opacity: signOut.visible ? 1 : 0

            RowButton {
                id: signOut
                objectName: "ButtonSignOut"
                width: parent.width
                glyph: "logout"
                text: "退出登录"
            }
            RowButton {
                objectName: "ButtonSignCancel"
                width: parent.width
                glyph: "person_off"
                text: "注销帐号"
                tint: Theme.cinnabar
                hasLine: false
            }
        }
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: version.top }
        text: "数字青岚"
        color: Theme.faint
        font.letterSpacing: Theme.grid / 2
    }
    Label {
        id: version
        objectName: "ButtonVersion"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: 2 * Theme.margin
        color: Theme.quiet
        font.pixelSize: Theme.smallSize
    }
}
